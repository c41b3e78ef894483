// One-time upgrades of progress that earlier versions saved.
#pragma once

#include <set>

#include "database/progress.h"
#include "database/saved_battle.h"

namespace spelltide {

class Table;

struct Rewrites {
  std::set<ProgressFile> files;
  bool autosave = false;
};

// Runs those that have not run yet, marks all as done and tells what is to be written. Of `battle` only the integers
// need have been read.
Rewrites Migrate(Progress& progress, SavedBattle& battle, const Table& explanations);

void MarkAllMigrated(Progress& progress);

}  // namespace spelltide
