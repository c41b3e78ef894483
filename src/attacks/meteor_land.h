// Burning ground.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyMeteorLand : public Behaviour {
 public:
  void Start_MeteorLand(float /*attack*/, float /*size*/, int /*kind*/) {}
};

}  // namespace spelltide
