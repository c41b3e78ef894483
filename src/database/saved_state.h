// Copies the saved parts of the global state out into values, and back in.
#pragma once

#include "database/progress.h"
#include "database/saved_battle.h"

namespace spelltide {

Progress CurrentProgress();
// A language of 0 leaves the present one.
void Adopt(Progress progress);

SavedBattle CurrentAutosave();
void Adopt(SavedBattle battle);

}  // namespace spelltide
