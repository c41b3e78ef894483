// A bomber's blast. It can hurt the mage once, and only while its first frame shows.
#pragma once

#include "attacks/pooled_effect.h"

namespace spelltide {

class C_Battle_AllyUnit;
class V_SoundManager;

class C_Battle_EnemyExplosion : public PooledEffect {
 public:
  V_SoundManager* Script_SoundManager = nullptr;
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;

  // Starts a blast on the field at `at`, if the pool has one to spare.
  static void SetOff(Vec2 at, int explosion_id, float damage, float area, Color tint = White());

  // The object has been placed and activated. `area` is in percent over the blast's own size. An id that is not one of
  // the enemies' sends the object straight back.
  void ExplosionAttack(int explosion_id, float damage, float area, Color tint);

  void OnTouch(Object& other) override;

 private:
  Routine Explosion_Animation();

  float UnitApply_Damage = 0;
};

}  // namespace spelltide
