// The player's explosions.
#pragma once

#include "attacks/parameters.h"
#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyExplosion : public Behaviour {
 public:
  void ExplosionAttack(const ExplosionParameters&) {}
};

}  // namespace spelltide
