// The controller of the menu scene.
#pragma once

#include "database/database.h"
#include "engine/behaviour.h"

namespace spelltide {

class A_MainMenuInformation : public Behaviour {
 public:
  TextGroup Array_TextLanguage_GoogleCloud{};

  void MainMenuInformation() {}
  void Start_Intro() {}
};

}  // namespace spelltide
