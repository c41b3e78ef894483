// The player's projectiles.
#pragma once

#include "attacks/parameters.h"
#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyBullet : public Behaviour {
 public:
  void BulletAttack(const BulletParameters&) {}
};

}  // namespace spelltide
