// The question before the game is closed, which the menu and the battle both ask. The scene sets all of it.
#pragma once

#include "database/database.h"

namespace spelltide {

struct ExitDialog {
  Object *Obj_CanvasGameExit = nullptr, *Obj_ButtonGameExit_OUT = nullptr, *Obj_ButtonGameExit_ON = nullptr;
  TextGroup Array_TextLanguage_Exit{};
};

}  // namespace spelltide
