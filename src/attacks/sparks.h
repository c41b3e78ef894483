// Hit sparks, muzzle flashes and smoke.
#pragma once

#include "attacks/parameters.h"
#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_BulletHit : public Behaviour {
 public:
  void BulletHitStart(BulletId) {}
};

}  // namespace spelltide
