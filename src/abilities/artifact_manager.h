// Draws and equips artifacts.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class V_Artifact_Manager : public Behaviour {
 public:
  void Create_Artifact() {}
};

}  // namespace spelltide
