// Things on the field that hurt the mage and cannot be hurt.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class Hazard : public Behaviour {
 public:
  // The hazard on `object`, of whatever kind, or null.
  static Hazard* On(const Object& /*object*/) { return nullptr; }

  void Unit_Attack() {}
  void Unit_AttackShield() {}
};

class C_Battle_EnemyUnitDummy : public Hazard {};

class C_Battle_EnemyUnitIncubation : public Hazard {};

class C_Battle_EnemyUnitVoid : public Hazard {
 public:
  void Start_Unit() {}
  void Unit_Destroy_Simple() {}
};

class C_Battle_EnemyUnitVoidZone : public Hazard {
 public:
  void Start_Unit() {}
  void Unit_Destroy_Simple() {}
};

}  // namespace spelltide
