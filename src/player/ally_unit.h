// The player's mage.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyUnit : public Behaviour {
 public:
  static inline bool Unit_IsLive = false, IsDivine = false, IsGhostProgress = false;
  static inline int Unit_IsArise = 0, ShieldFirstON = 0;
  static inline float Unit_Hp = 0, Unit_HpRecovery = 0, UnitApply_HpMax = 0;
  static inline float UnitApply_Attack = 0, UnitApply_DeathAttackRan = 0;
  static inline float ApplyEnemyHpRatio = 1, ApplyEnemyMoveSpeedRatio = 1, ApplyBombDamageRatio = 0;
  static inline float ApplyStopHpRegenRateNum = 0, ApplyShieldHpRegenPlus = 0, SpecialValue_GhostManaRatio = 0;
  static inline int ApplyHpBallCreateRan = 0;
  static inline float UnitApply_DetonateDeadRan = 0, UnitApply_DetonateDeadDamage = 0, UnitApply_DetonateDeadArea = 0;
  static inline float UnitApply_FlameZoneDamage = 0, UnitApply_IceNovaTime = 0, UnitApply_TornadoADelay = 0;
  static inline float UnitApply_MeteorNum = 0;
  static inline float UnitApply_MeteorLandDamage = 0, UnitApply_MeteorLandSize = 0, UnitApply_MeteorLandTime = 0;
  static inline float UnitApply_ArmageddonDelay = 0, UnitApply_ArmageddonPSpeed = 0, UnitApply_ArmageddonManaObtain = 0;
  static inline float UnitApply_EnergyBulletTime = 0, UnitApply_EnergyBulletADelay = 0;
  static inline int ApplyID_FlameZone = 0, ApplyID_FlameZoneSound = 0;

  enum class DamageType { Contact = 0, Explosion = 1 };

  void StartInformation() {}
  void Unit_StatBar() {}
  void Unit_Damage(float /*damage*/, DamageType /*type*/ = DamageType::Contact) {}
  void Unit_AbilityDivine() {}
  void Unit_ItemDivine() {}
  void Unit_RevivalON() {}
  void ChainLightning_Sound() {}
};

}  // namespace spelltide
