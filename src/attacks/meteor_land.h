// Burning ground: what a meteor leaves, and the pools of lava. It hurts whatever stands in it twice a second.
#pragma once

#include "attacks/ally_attack.h"

namespace spelltide {

class C_Battle_AllyMeteorLand : public AllyAttack {
 public:
  static constexpr int kLava = 4;  // kinds 1 to 3 are the three meteors'

  // The object has been placed and activated.
  void Start_MeteorLand(float attack, float size, int kind);

 private:
  void Strike(C_Battle_EnemyUnit& enemy) override;

  Routine MeteorLand_Attack_A();
  Routine MeteorLand_Animation_A();
  Routine MeteorLand_Attack_B();
  Routine MeteorLand_Animation_B();
  Routine Play_MeteorLand_Sound();

  float ApplyMeteorLandDelay = 0;   // how long it burns before it fades
  bool MeteorLandAttackON = false;  // the lava is fully up
};

}  // namespace spelltide
