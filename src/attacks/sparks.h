// Hit sparks, muzzle flashes and trail smoke: a few frames where they are put, touching nothing.
#pragma once

#include "attacks/pooled_effect.h"

namespace spelltide {

class V_SoundManager;

class C_Battle_BulletHit : public PooledEffect {
 public:
  V_SoundManager* Script_SoundManager = nullptr;

  // Starts a spark at `at`, if the pool has one to spare.
  static void ShowAt(Vec3 at, BulletId id);

  void BulletHitStart(BulletId id);
  // A longer, slower crackle that always sounds. No spell uses it at present.
  void BulletHitStart_Electric(BulletId id);

 private:
  Routine BulletHit_Animation() { return PlayOut(1, 0.075f); }
  Routine BulletHit_Animation_Electric() { return PlayOut(1, 0.125f); }
};

// No spell has a muzzle flash at present.
class C_Battle_BulletFire : public PooledEffect {
 public:
  void BulletFire(BulletId id);

 private:
  Routine Bullet_Animation() { return PlayOut(1, 0.075f); }
};

class C_Battle_BulletSmoke : public PooledEffect {
 public:
  void Start_BulletSmoke(BulletId id, float angle, Color color);

 private:
  Routine Play_BulletSmoke() { return PlayOut(1, 0.1f); }
};

}  // namespace spelltide
