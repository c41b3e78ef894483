// Every blast of the player's. The id picks a row of the table in explosion.cpp, which sizes the blast and names its
// routines: what comes down from the sky first is in explosion_skyfall.cpp, blasts that hit in pulses in
// explosion_pulses.cpp.
#pragma once

#include "attacks/ally_attack.h"

namespace spelltide {

class C_Battle_AllyExplosion : public AllyAttack {
 public:
  // Only where the pool's kinds need them, each on a child of its own that is hidden when not in use: the lightning,
  // meteor or hailstone, and the flash that lights the whole ground.
  SpriteRenderer* SpriteRenderer_Sky = nullptr;
  SpriteRenderer* SpriteRenderer_EffectGround = nullptr;

  // Starts a blast that needs neither of those on the field at `at`; tells whether the pool had one to spare.
  static bool SetOff(Vec2 at, const ExplosionParameters& parameters);
  // The object has been placed and activated.
  void ExplosionAttack(const ExplosionParameters& parameters);

 private:
  struct Kind;
  static const Kind& KindOf(BulletId id);

  int Prepare();
  void SetSize(float factor);
  Routine Explosion_Animation();
  void Explosion_Destroy();

  Routine ThunderA_Animation();
  Routine ThunderB_Animation();
  Routine ThunderC_Animation();
  Routine ThunderD_Animation();
  Routine Fall(Frames frames, float hold, int landing_frame);
  Routine MeteorA_Animation();
  Routine MeteorB_Animation();
  Routine MeteorC_AnimationA();
  Routine MeteorC_AnimationB();
  Routine MeteorC_AnimationC();
  Routine BlizzardA_Animation();
  Routine BlizzardB_Animation();
  void Land();

  Routine DestroyField_Animation();
  Routine Explosion41_Animation_A();
  Routine Explosion41_Animation_B();
  Routine Explosion50_Animation();
  Routine Explosion52_Animation_A();
  Routine Explosion52_Animation_B();
  Routine Explosion58_Animation();

  BulletId UnitApply_ExplosionID = BulletId::None;
  // Strikes still to follow a chain thunder, a meteor's turn in its shower, or the ripples before this one.
  float UnitApply_SpecialVar = 0;
  float BaseExplosionScale = 1, ApplyExplosionArea = 1;
  float Delay_BoxCollider = 0;  // how long a plain blast hits for
};

}  // namespace spelltide
