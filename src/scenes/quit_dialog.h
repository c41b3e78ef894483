// The layout of the quit dialog, for the menu and the battle alike.
#pragma once

#include <functional>

#include "menu/exit_dialog.h"

namespace spelltide {

// Hidden to begin with. Its owner fills its texts from col::kExit.
void AddQuitDialog(Object& parent, ExitDialog& owner, std::function<void()> on_stay, std::function<void()> on_quit);

}  // namespace spelltide
