// The mage and his spells before any modifier: the figures that the rebuild works from.
//
// A spell's damage is a percentage of the attack, and the burning ground's a percentage of its meteor's. Areas and
// sizes are percent, and speeds of travel tenths of a unit a second. Other units are those of the applied values in
// stats.h.
#pragma once

namespace spelltide {

// Every figure is a constant float, counts and ownership flags included. A `_P` of 1 is a spell
// owned from the start: only the magic bullet has it, and the rest begin at 0. Chances, which end
// in `Ran`, begin at 0 as well. The worked numbers below take these figures with no modifier
// applied.
struct AllyBases {
  // The spells' damage percentages are taken of this attack, so changing it moves them all
  // together: the magic bullet's 120 gives 360, the thunder's 1000 gives 3000.
  static constexpr float UnitBase_Attack = 300, UnitBase_DeathAttackRan = 0, UnitBase_ProjectileSpeedRatio = 100;
  static constexpr float UnitBase_HpMax = 1000, UnitBase_HitDamageRatio = 1, UnitBase_HpRegenRate = 0;
  static constexpr float UnitBase_MoveSpeed = 103, UnitBase_UnitSize = 100, UnitBase_Vision = 6.8f;
  static constexpr float UnitBase_ItemObtainArea = 0, UnitBase_PassON = 0, UnitBase_TranscendenceON = 0;

  static constexpr float UnitBase_MagicBullet_P = 1, UnitBase_MagicBulletDamage = 120, UnitBase_MagicBulletNum = 1;
  static constexpr float UnitBase_MagicBulletShotNum = 0, UnitBase_MagicBulletASpeed = 0.4f;
  static constexpr float UnitBase_MagicBulletDSpeed = 0.25f, UnitBase_MagicBulletSize = 100;
  // In tenths of a unit, 145 is 14.5 units a second; the bomb's 110 is 11.
  static constexpr float UnitBase_MagicBulletMSpeed = 145, UnitBase_MagicBulletPierceNum = 0;
  static constexpr float UnitBase_MagicBulletAdditionalFireRan = 0, UnitBase_MagicBulletRandomRan = 0;

  static constexpr float UnitBase_FireBullet_P = 0, UnitBase_FireBulletArea = 100;

  static constexpr float UnitBase_Bomb_P = 0, UnitBase_BombDamage = 700, UnitBase_BombPierceNum = 0;
  static constexpr float UnitBase_BombNum = 1, UnitBase_BombArea = 100, UnitBase_BombSize = 100;
  // The pause between casts, not the whole cycle. Play_IsConstellation adds 0.05 s for each shot,
  // so one shot comes every 0.8 s; Play_Pyroblast adds twelve salvos of 0.035 s, which makes 1.17
  // s.
  static constexpr float UnitBase_BombMSpeed = 110, UnitBase_BombPSpeed = 0.75f;

  static constexpr float UnitBase_Thunder_P = 0, UnitBase_ThunderDamage = 1000, UnitBase_ThunderNum = 1;
  // Play_ThunderC waits 0.16 s after each strike as well, so a single strike repeats every 1.56 s.
  static constexpr float UnitBase_ThunderArea = 100, UnitBase_ThunderPSpeed = 1.4f;

  static constexpr float UnitBase_Shield_P = 0, UnitBase_ShieldNum = 2, UnitBase_ShieldPSpeed = 12;
  static constexpr float UnitBase_ShieldDTime = 0.2f, UnitBase_ShieldHpRegenRate = 0, UnitBase_ShieldAttackNum = 0;

  static constexpr float UnitBase_Tsunami_P = 0, UnitBase_TsunamiDamage = 500, UnitBase_TsunamiNum = 8;
  static constexpr float UnitBase_TsunamiSize = 100, UnitBase_TsunamiPSpeed = 9.5f;

  static constexpr float UnitBase_Spirit_P = 0, UnitBase_SpiritNum = 0, UnitBase_SpiritDamage = 450;
  static constexpr float UnitBase_SpiritBulletSize = 100, UnitBase_SpiritBulletMSpeed = 120;
  static constexpr float UnitBase_SpiritASpeed = 0.9f, UnitBase_SpiritDSpeed = 0.12f;

  static constexpr float UnitBase_DetonateDeadRan = 0, UnitBase_DetonateDeadDamage = 400;
  static constexpr float UnitBase_DetonateDeadArea = 100;

  static constexpr float UnitBase_FlameZone_P = 0, UnitBase_FlameZoneDamage = 90, UnitBase_FlameZoneArea = 100;
  static constexpr float UnitBase_FlameZoneADelay = 1.25f;

  static constexpr float UnitBase_Satellite_P = 0, UnitBase_SatelliteDamage = 450, UnitBase_SatelliteNum = 0;
  static constexpr float UnitBase_SatelliteSpeed = 0.031f, UnitBase_SatelliteSize = 100;
  static constexpr float UnitBase_SatelliteExplosionArea = 0;

  static constexpr float UnitBase_Meteor_P = 0, UnitBase_MeteorDamage = 2500, UnitBase_MeteorNum = 1;
  // The land's 22 is taken of the meteor's damage and not of the attack: 2500 percent of 300 is
  // 7500, and 22 percent of that is 1650. Raising the meteor's damage therefore raises the
  // ground's too.
  static constexpr float UnitBase_MeteorArea = 100, UnitBase_MeteorPSpeed = 3.5f, UnitBase_MeteorLandDamage = 22;
  // The land time also lengthens the cooldown in Play_Lava, so longer-lasting lava is cast less
  // often.
  static constexpr float UnitBase_MeteorLandSize = 100, UnitBase_MeteorLandTime = 1.33f;

  static constexpr float UnitBase_Ghost_P = 0, UnitBase_GhostTime = 1.3f, UnitBase_GhostSpeed = 10;
  static constexpr float UnitBase_GhostPSpeed = 13, UnitBase_GhostExplosionArea = 0;

  static constexpr float UnitBase_IceNova_P = 0, UnitBase_IceNovaDamage = 400, UnitBase_IceNovaTime = 0.7f;
  // Counted from the end of the last cast. A ripple nova spends 4 times 0.33 s on its rings first,
  // so its cycle is 7.12 s instead of 5.8.
  static constexpr float UnitBase_IceNovaArea = 100, UnitBase_IceNovaPSpeed = 5.8f, UnitBase_IceNovaDeathAttackRan = 0;

  static constexpr float UnitBase_Tornado_P = 0, UnitBase_TornadoDamage = 280, UnitBase_TornadoNum = 1;
  static constexpr float UnitBase_TornadoTime = 1.7f, UnitBase_TornadoSize = 100, UnitBase_TornadoSizeExpand = 0.009f;
  static constexpr float UnitBase_TornadoADelay = 0.6f, UnitBase_TornadoMoveSpeed = 20, UnitBase_TornadoPSpeed = 2.5f;

  static constexpr float UnitBase_Electric_P = 0, UnitBase_ElectricDamage = 800, UnitBase_ElectricAttackNum = 1;
  // Both ends can be drawn, so a volley has 1 to 4 bolts. The minimum must not pass the maximum,
  // or DrawBoltCount has no range to draw from.
  static constexpr float UnitBase_ElectricNumMax = 4, UnitBase_ElectricNumMin = 1, UnitBase_ElectricSize = 100;
  static constexpr float UnitBase_ElectricPSpeed = 1.66f;

  static constexpr float UnitBase_Armageddon_P = 0, UnitBase_ArmageddonDelay = 1, UnitBase_ArmageddonPSpeed = 80;
  static constexpr float UnitBase_ArmageddonManaObtain = 0;

  static constexpr float UnitBase_Incinerate_P = 0, UnitBase_IncinerateDamage = 220, UnitBase_IncinerateFireNum = 18;
  // The gap between flames: 18 of them take 1.26 s, and with the 4 s pause a burst starts every
  // 5.26 s.
  static constexpr float UnitBase_IncinerateASpeed = 0.07f, UnitBase_IncinerateSize = 100;
  static constexpr float UnitBase_IncineratePSpeed = 4, UnitBase_IncinerateBSpeed = 62;

  static constexpr float UnitBase_EnergyBullet_P = 0, UnitBase_EnergyBulletDamage = 800;
  static constexpr float UnitBase_EnergyBulletSize = 100, UnitBase_EnergyBulletFireNum = 4;
  // Play_Flare waits the 3 s of `PSpeed` and then lets all four balls go in the same frame.
  static constexpr float UnitBase_EnergyBulletTime = 20, UnitBase_EnergyBulletMSpeed = 110;
  static constexpr float UnitBase_EnergyBulletPSpeed = 3, UnitBase_EnergyBulletADelay = 0.1f;
  static constexpr float UnitBase_EnergyBulletDSpeed = 0.07f;

  static constexpr float UnitBase_Blizzard_P = 0, UnitBase_BlizzardDamage = 800, UnitBase_BlizzardNum = 28;
  // 28 shards at 0.052 s apart fall for about 1.46 s; the 3 s pause follows, so a cycle is about
  // 4.46 s.
  static constexpr float UnitBase_BlizzardASpeed = 0.052f, UnitBase_BlizzardArea = 100, UnitBase_BlizzardPSpeed = 3;

  static constexpr float UnitBase_HeatBeam_P = 0, UnitBase_HeatBeamDamage = 650, UnitBase_HeatBeamAttackNum = 1;
  static constexpr float UnitBase_HeatBeamTime = 3.5f, UnitBase_HeatBeamSize = 100, UnitBase_HeatBeamSpeed = 0.032f;
  // The pause before a burst. It is longer than the 3.5 of the beam's own time, and with a reset
  // chance of 0 the short repeat in HeatBeamBursts does not occur.
  static constexpr float UnitBase_HeatBeamPSpeed = 4.8f, UnitBase_HeatBeamPSpeedResetRan = 0;

  static constexpr float UnitBase_DuctilityCircle_P = 0, UnitBase_DuctilityCircleEffectNum = 20;
  static constexpr float UnitBase_DuctilityCircleTime = 4, UnitBase_DuctilityCirclePSpeed = 15;
};

}  // namespace spelltide
