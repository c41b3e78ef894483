// The mage's applied statistics: what the modifiers of his abilities and artifacts come to. The battle reads these and
// not the modifiers. Nothing is carried from one computation to the next, so losing a modifier undoes it exactly.
//
// Damages are life points, areas and sizes scale factors, chances percent, and counts floats that hold whole numbers.
// Times are seconds: PSpeed between bursts, ASpeed and DSpeed between shots, ADelay between ticks of damage. MSpeed is
// a speed of travel. _P is 1 while the spell is owned. The statics are those that other things on the field read.
#pragma once

#include "attacks/parameters.h"
#include "player/bases.h"

namespace spelltide {

struct AllyStats : AllyBases {
  // The mage himself.
  static inline float UnitApply_Attack = 0, UnitApply_DeathAttackRan = 0;
  static inline float UnitApply_HpMax = 0, UnitApply_MoveSpeed = 0, UnitApply_Vision = 0;
  float UnitApply_HitDamageRatio = 0, UnitApply_UnitSize = 0, UnitApply_ItemObtainArea = 0;
  float UnitApply_ShootingRange = 0, UnitApply_PassON = 0, UnitApply_TranscendenceON = 0;
  float UnitApply_HpRegenRate = 0, ApplyMpRegenRate = 0;
  int ApplyHpRegenNum = 0;
  static inline float ApplyStopHpRegenRateNum = 0;

  // Factors on every spell.
  float UnitApply_MagicAreaRatio = 0, UnitApply_MagicSizeRatio = 0, UnitApply_MagicCooltimeRatio = 0;
  float UnitApply_MagicDurationRatio = 0, UnitApply_MagicCountRatio = 0, UnitApply_ProjectileSpeedRatio = 0;

  // What artifacts and cores do besides.
  static inline float ApplyEnemyHpRatio = 1, ApplyEnemyMoveSpeedRatio = 1, ApplyBombDamageRatio = 0;
  static inline int ApplyHpBallCreateRan = 0;
  float ApplyBombDivineTime = 0, ApplySatanCondition = 0, ApplyPandoraCoolTime = 0, ApplySpringCoolTime = 0;
  static inline float UnitApply_DetonateDeadRan = 0, UnitApply_DetonateDeadDamage = 0, UnitApply_DetonateDeadArea = 0;

  float UnitApply_MagicBullet_P = 0, UnitApply_MagicBulletDamage = 0, UnitApply_MagicBulletNum = 0;
  float UnitApply_MagicBulletShotNum = 0, UnitApply_MagicBulletPierceNum = 0, UnitApply_MagicBulletAccuracyAim = 0;
  float UnitApply_MagicBulletASpeed = 0, UnitApply_MagicBulletDSpeed = 0, UnitApply_MagicBulletMSpeed = 0;
  float UnitApply_MagicBulletSize = 0, UnitApply_MagicBulletAdditionalFireRan = 0, UnitApply_MagicBulletRandomRan = 0;
  float UnitApply_FireBullet_P = 0, UnitApply_FireBulletArea = 0, UnitApply_FireBulletArea_A = 0;
  float Doppelganger_MagicBulletASpeed = 0;

  float UnitApply_Bomb_P = 0, UnitApply_BombDamage = 0, UnitApply_BombNum = 0, UnitApply_BombPierceNum = 0;
  float UnitApply_BombArea = 0, UnitApply_BombSize = 0, UnitApply_BombMSpeed = 0, UnitApply_BombAccuracyAim = 0;
  float UnitApply_BombPSpeed = 0, UnitApply_BombDelay = 0;

  float UnitApply_Thunder_P = 0, UnitApply_ThunderDamage = 0, UnitApply_ThunderNum = 0, UnitApply_ThunderArea = 0;
  float UnitApply_ThunderPSpeed = 0;

  float UnitApply_Shield_P = 0, UnitApply_ShieldNum = 0, UnitApply_ShieldPSpeed = 0, UnitApply_ShieldHpRegenRate = 0;
  static inline float UnitApply_ShieldDTime = 0, UnitApply_ShieldAttackNum = 0, ApplyShieldHpRegenNum = 0;
  static inline bool IsDestroyField_P = false;
  float UnitApply_DestroyFieldDamage = 0, UnitApply_DestroyFieldArea = 0;

  float UnitApply_Tsunami_P = 0, UnitApply_TsunamiDamage = 0, UnitApply_TsunamiNum = 0, UnitApply_TsunamiSize = 0;
  float UnitApply_TsunamiPSpeed = 0;

  float UnitApply_Spirit_P = 0, UnitApply_SpiritDamage = 0, UnitApply_SpiritNum = 0, Apply_SpiritFireNum = 0;
  float UnitApply_SpiritBulletSize = 0, UnitApply_SpiritBulletMSpeed = 0;
  float UnitApply_SpiritASpeed = 0, UnitApply_SpiritDSpeed = 0;

  float UnitApply_FlameZone_P = 0, UnitApply_FlameZoneArea = 0, UnitApply_FlameZoneADelay = 0;
  static inline float UnitApply_FlameZoneDamage = 0;

  float UnitApply_Satellite_P = 0, UnitApply_SatelliteNum = 0, UnitApply_SatelliteSize = 0;
  float UnitApply_SatelliteSpeed = 0;  // seconds for each step of the orbit
  static inline float UnitApply_SatelliteDamage = 0, UnitApply_SatelliteExplosionArea = 0;
  static inline float Satellite_AniDelay = 0, Satellite_DeathAttackRan = 0;

  float UnitApply_Meteor_P = 0, UnitApply_MeteorDamage = 0, UnitApply_MeteorArea = 0, UnitApply_MeteorPSpeed = 0;
  static inline float UnitApply_MeteorNum = 0;
  static inline float UnitApply_MeteorLandDamage = 0, UnitApply_MeteorLandSize = 0, UnitApply_MeteorLandTime = 0;

  float UnitApply_Ghost_P = 0, UnitApply_GhostTime = 0, UnitApply_GhostSpeed = 0, UnitApply_GhostPSpeed = 0;
  float UnitApply_GhostExplosionArea = 0;
  static inline float SpecialValue_GhostManaRatio = 0;

  float UnitApply_IceNova_P = 0, UnitApply_IceNovaDamage = 0, UnitApply_IceNovaArea = 0, UnitApply_IceNovaPSpeed = 0;
  float UnitApply_IceNovaDeathAttackRan = 0;
  static inline float UnitApply_IceNovaTime = 0;

  float UnitApply_Tornado_P = 0, UnitApply_TornadoDamage = 0, UnitApply_TornadoNum = 0, UnitApply_TornadoTime = 0;
  float UnitApply_TornadoSize = 0, UnitApply_TornadoSizeExpand = 0, UnitApply_TornadoMoveSpeed = 0;
  float UnitApply_TornadoPSpeed = 0, UnitApply_TornadoDelay = 0, VoidRotationSpeed = 0;
  static inline float UnitApply_TornadoADelay = 0;

  float UnitApply_Electric_P = 0, UnitApply_ElectricDamage = 0, UnitApply_ElectricSize = 0;
  float UnitApply_ElectricPSpeed = 0;
  int UnitApply_ElectricAttackNum = 0, UnitApply_ElectricNumMin = 0, UnitApply_ElectricNumMax = 0;

  float UnitApply_Armageddon_P = 0;
  static inline float UnitApply_ArmageddonDelay = 0, UnitApply_ArmageddonPSpeed = 0, UnitApply_ArmageddonManaObtain = 0;

  float UnitApply_Incinerate_P = 0, UnitApply_IncinerateDamage = 0, UnitApply_IncinerateFireNum = 0;
  float UnitApply_IncinerateSize = 0, UnitApply_IncinerateBSpeed = 0;
  float UnitApply_IncinerateASpeed = 0, UnitApply_IncineratePSpeed = 0;

  float UnitApply_EnergyBullet_P = 0, UnitApply_EnergyBulletDamage = 0, UnitApply_EnergyBulletFireNum = 0;
  float UnitApply_EnergyBulletSize = 0, UnitApply_EnergyBulletMSpeed = 0;
  float UnitApply_EnergyBulletDSpeed = 0, UnitApply_EnergyBulletPSpeed = 0;
  static inline float UnitApply_EnergyBulletTime = 0;  // a number of steps
  static inline float UnitApply_EnergyBulletADelay = 0, UnitApply_EnergyBulletExplosionArea = 0;

  float UnitApply_Blizzard_P = 0, UnitApply_BlizzardDamage = 0, UnitApply_BlizzardNum = 0, UnitApply_BlizzardArea = 0;
  float UnitApply_BlizzardASpeed = 0, UnitApply_BlizzardPSpeed = 0;

  float UnitApply_HeatBeam_P = 0, UnitApply_HeatBeamDamage = 0, UnitApply_HeatBeamSize = 0;
  float UnitApply_HeatBeamTime = 0;  // a fortieth of the beam's life
  float UnitApply_HeatBeamSpeed = 0,
        UnitApply_HeatBeamSpeed_Angle = 0;  // seconds and degrees for each step of its sweep
  float UnitApply_HeatBeamPSpeed = 0, UnitApply_HeatBeamPSpeedResetRan = 0;
  int UnitApply_HeatBeamAttackNum = 0;

  float UnitApply_DuctilityCircle_P = 0, UnitApply_DuctilityCircleTime = 0, UnitApply_DuctilityCirclePSpeed = 0;
  float UnitApply_DuctilityCircleEffectNum = 0;  // the factor on cooldowns

  // The form that each spell takes.
  BulletId UnitBase_BulletID{}, BulletID_Bomb{}, BulletID_Thunder{}, BulletID_Tsunami{}, BulletID_Spirit{};
  BulletId BulletID_Meteor{}, BulletID_IceNova{}, BulletID_Electric{}, BulletID_Incinerate{};
  BulletId BulletID_EnergyBullet{}, BulletID_Blizzard{}, BulletID_HeatBeam{};
  static inline BulletId ApplyID_Tornado = BulletId::None;
  static inline int ApplyID_FlameZone = 0, ApplyID_FlameZoneSound = 0, ApplyID_Satellite = 0;
  int SoundID_BlizzardFall = 0, SoundID_TornadoCreate = 0;

  // The snapshot. Passing bonuses work from it, so that they never compound.
  float BUnitApply_MagicBulletDamage = 0, BUnitApply_BombDamage = 0, BUnitApply_ThunderDamage = 0;
  float BUnitApply_TsunamiDamage = 0, BUnitApply_SpiritDamage = 0, BUnitApply_DetonateDeadDamage = 0;
  float BUnitApply_FlameZoneDamage = 0, BUnitApply_SatelliteDamage = 0, BUnitApply_MeteorDamage = 0;
  float BUnitApply_MeteorLandDamage = 0, BUnitApply_IceNovaDamage = 0, BUnitApply_TornadoDamage = 0;
  float BUnitApply_ElectricDamage = 0, BUnitApply_IncinerateDamage = 0, BUnitApply_EnergyBulletDamage = 0;
  float BUnitApply_BlizzardDamage = 0, BUnitApply_HeatBeamDamage = 0, BUnitApply_DestroyFieldDamage = 0;
  float BUnitApply_BombPSpeed = 0, BUnitApply_ThunderPSpeed = 0, BUnitApply_ShieldPSpeed = 0;
  float BUnitApply_TsunamiPSpeed = 0, BUnitApply_MeteorPSpeed = 0, BUnitApply_GhostPSpeed = 0;
  float BUnitApply_IceNovaPSpeed = 0, BUnitApply_TornadoPSpeed = 0, BUnitApply_ElectricPSpeed = 0;
  float BUnitApply_ArmageddonPSpeed = 0, BUnitApply_IncineratePSpeed = 0, BUnitApply_EnergyBulletPSpeed = 0;
  float BUnitApply_BlizzardPSpeed = 0, BUnitApply_HeatBeamPSpeed = 0;

  // Everything from the modifiers as they stand, with each spell in its plain form. Combinations come after.
  void ComputeFromModifiers();

  void TakeSnapshot();
  void ScaleDamages(float factor);
  void ScaleCooldowns(float factor);

 private:
  void ComputeSpells();
};

}  // namespace spelltide
