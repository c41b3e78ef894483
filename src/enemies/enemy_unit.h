// One enemy.
#pragma once

#include "enemies/hit.h"
#include "engine/behaviour.h"

namespace spelltide {

// The unit table's special-effect codes.
enum class Trait {
  Bomber = 1,
  Rush = 2,
  Enrage = 3,
  NoDeathFrames = 5,
  SurvivesClears = 6,
  WoundedLook = 7,
  Steadfast = 10,  // hits neither stun, freeze nor kill it outright
  SpecialPool = 11,
};

class C_Battle_EnemyUnit : public Behaviour {
 public:
  int UnitID = 0;
  float Unit_Hp = 0;
  bool Unit_IsLive = false;
  bool IsAttackON = false;

  bool Has(Trait /*trait*/) const { return false; }

  void Start_Unit(int /*PUnitID*/, float /*PUnit_SpecialVarA*/, float /*PUnit_SpecialVarB*/) {}
  void Unit_Damage(const Hit& /*hit*/) {}
  void Status_Stun(float /*seconds*/) {}
  void Unit_Attack() {}
  void Unit_AttackShield() {}
  void Unit_Destroy_Simple() {}
  void Unit_Destroy_Simple_All() {}
  void Unit_Destroy_DeathTime() {}
  void Unit_Destroy_Armageddon() {}
};

}  // namespace spelltide
