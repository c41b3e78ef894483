// Every projectile of the player. The id picks a row of the table in bullet.cpp, which dresses the object and names the
// routines that make it what it is; those are in bullet_flights.cpp, bullet_bolts.cpp and bullet_elements.cpp.
#pragma once

#include "attacks/ally_attack.h"
#include "engine/numbers.h"

namespace spelltide {

class C_Battle_AllyUnit;

class C_Battle_AllyBullet : public AllyAttack {
 public:
  // Of bolts only. The next link of a chain starts at end point 1; every second link is aimed at end point 2.
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;
  Family<Object*, 1, 2> Transform_ObjElectric_EndPoint;

  // The object has been placed and activated.
  void BulletAttack(const BulletParameters& parameters);

 private:
  enum class Spark { None, AtBullet, AtEnemy };
  struct Kind;
  static const Kind& KindOf(BulletId id);

  void Strike(C_Battle_EnemyUnit& enemy) override;
  // Both tell whether their pool had an object to give.
  bool Explode(BulletId id, Hit hit);
  bool Create_BulletSmoke();

  // Plain shots, the pyroblast, the constellation and the spirits' shots.
  void Prepare_Pyroblast();
  void Prepare_SpiritBullet();
  Routine Fly(float ageing);
  Routine Bullet_Moving() { return Fly(0.02f); }
  Routine Play_BulletSmoke();
  Routine PyroblastBullet_Animation();
  Routine PyroblastBullet_Moving() { return Fly(0.042f); }
  Routine Constellation_Smoke();
  Routine Constellation_Moving();
  Routine SpiritBulletA_Animation();
  Routine SpiritBulletB_Animation();
  Routine SpiritBulletC_Animation();
  Routine SpiritBullet_Moving();

  // Bolts.
  void Prepare_Electric();
  Routine Electric_Animation();
  void Chain();

  // Energy balls, flames and waves.
  Routine EnergyBullet_Animation();
  Routine EnergyBullet_AnimationC();
  Routine EnergyBullet_Moving();
  void Prepare_Incinerate();
  Routine Incinerate_Animation();
  Routine Incinerate_Moving();
  void Prepare_Tsunami();
  Routine Tsunami_Animation();
  Routine Tsunami_Moving();

  BulletId Apply_BulletID = BulletId::None;
  BulletId Apply_ExplosionID = BulletId::None;
  Spark BulletHit_TargetNum = Spark::None;
  Vec2 ApplyPUnit_Vector;  // where it was aimed from
  float UnitApply_PierceNum = 0, UnitApply_ExplosionArea = 0, UnitApply_BulletSize = 0, UnitApply_BulletSpeed = 0;
  float UnitApply_SpecialVar = 0;  // what is left of a chain, or how long an inferno has burned
  float BulletSmokeAngle = 0;
  Color BulletSmoke_Color;

  float TsunamiDelayRan = 0;
  Color Incinerate_Color, Incinerate_DColor;
  float BulletSizeUpRatio = 1;
};

}  // namespace spelltide
