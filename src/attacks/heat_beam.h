// The heat beam.
#pragma once

#include "attacks/parameters.h"
#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyHeatBeam : public Behaviour {
 public:
  void BulletAttack(const BeamParameters&) {}
};

}  // namespace spelltide
