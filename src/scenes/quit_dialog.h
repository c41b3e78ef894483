// The question before the game is closed, which the menu and the battle both ask.
#pragma once

#include <functional>

#include "database/database.h"

namespace spelltide {

struct QuitDialog {
  Object* Obj_CanvasGameExit;  // hidden to begin with
  Object* Obj_ButtonGameExit_OUT;
  Object* Obj_ButtonGameExit_ON;
};

// Enters the dialog's texts in `labels`, which its owner fills from col::kExit.
QuitDialog AddQuitDialog(Object& parent, TextGroup& labels, std::function<void()> on_stay,
                         std::function<void()> on_quit);

}  // namespace spelltide
