// Hit sparks and trail smoke: a few frames where they are put, touching nothing.
#pragma once

#include "attacks/parameters.h"
#include "attacks/pooled_effect.h"

namespace spelltide {

class V_SoundManager;

class C_Battle_BulletHit : public PooledEffect {
 public:
  V_SoundManager* Script_SoundManager = nullptr;

  void BulletHitStart(BulletId id);

 private:
  Routine BulletHit_Animation() { return PlayOut(1, 0.075f); }
};

class C_Battle_BulletSmoke : public PooledEffect {
 public:
  void Start_BulletSmoke(BulletId id, float angle, Color color);

 private:
  Routine Play_BulletSmoke() { return PlayOut(1, 0.1f); }
};

}  // namespace spelltide
