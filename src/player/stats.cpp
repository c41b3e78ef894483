// The base values of the mage and his spells, and the formulas by which modifiers change them.
#include "player/stats.h"

#include "database/database.h"
#include "player/satellite.h"

namespace spelltide {
namespace {

using M = AllyModifiers;

float Bounded(float value) { return AtLeast(value, -kNoLimit); }
float Switch(float value) { return Clamp(value, 0, 1); }
float Whole(float value) { return AtLeast(Round(value), 0); }
int WholeInt(float value) { return FloorToInt(AtLeast(value, 0)); }

// For waits, where "up" means sooner.
float Reversed(float up, float down) { return AtLeast(Up(down), 0) * ((100 - up) * 0.01f); }

// One formula for each kind of statistic. `num` is an added amount, and `up` and `down` are percentages.
float Damage(float base, float up, float down) { return AllyStats::SpellDamage(base, up, down); }

float Count(const AllyStats& s, float base, float num, float up = 0, float down = 0) {
  return AtLeast(std::floor(s.UnitApply_MagicCountRatio * Down(down, 0.01f) * (base + num) * Up(up)), 0);
}

float Area(const AllyStats& s, float up, float down) {
  return AtLeast(Round(s.UnitApply_MagicAreaRatio * Down(down) * 100 * Up(up)) * 0.01f, 0);
}

float Size(float up, float down, float least_share = 0.01f) {
  return Round(100 * Up(up) * Down(down, least_share)) * 0.01f;
}

float SpellSize(const AllyStats& s, float up, float down, float least_share = 0.01f) {
  return Bounded(Size(up, down, least_share) * s.UnitApply_MagicSizeRatio);
}

float Speed(const AllyStats& s, float base, float up, float down) {
  return AtLeast(s.UnitApply_ProjectileSpeedRatio * Down(down) * (base * 0.1f) * Up(up), 0.0001f);
}

float Interval(float base, float up, float down) { return base * Up(up) * Down(down); }

float Duration(const AllyStats& s, float base, float num, float up, float down, float least_share = 0) {
  return AtLeast(s.UnitApply_MagicDurationRatio * Down(down, least_share) * (base + num * 0.01f) * Up(up), 0);
}

void ComputeSpellRatios(AllyStats& s) {
  s.UnitApply_MagicAreaRatio = AtLeast(Up(M::AllyUnitVar_MagicAreaRatio), 0.01f);
  s.UnitApply_MagicSizeRatio = AtLeast(Up(M::AllyUnitVar_MagicSizeRatio), 0.01f);
  s.UnitApply_MagicCooltimeRatio = AtLeast(Up(M::AllyUnitVar_MagicCooltimeRatio), 0.01f);
  s.UnitApply_MagicDurationRatio = AtLeast(Up(M::AllyUnitVar_MagicDurationRatio), 0.01f);
  s.UnitApply_MagicCountRatio = AtLeast(Up(M::AllyUnitVar_MagicCountRatio), 0.01f);
  s.UnitApply_ProjectileSpeedRatio = Down(M::AllyUnitVar_ProjectileSpeedRatioD, 0.01f) * (100 * Up(M::AllyUnitVar_ProjectileSpeedRatioU)) * 0.01f;
}

void ComputeMage(AllyStats& s) {
  const float minutes = M::AllyUnitVar_TimeDamageON == 1 ? Clamp(std::floor(DB::Game_DeathTime / 60), 0, 20) : 0;
  s.UnitApply_Attack = AtLeast(Round(300 * Up(M::AllyUnitVar_AttackRatioU + minutes) * Down(M::AllyUnitVar_AttackRatioD)), 33);
  s.UnitApply_DeathAttackRan = Whole(M::AllyUnitVar_DeathAttackRan);
  s.UnitApply_ShootingRange = 15;
  s.UnitApply_TranscendenceON = Switch(M::AllyUnitVar_TranscendenceON);

  s.UnitApply_HpMax = Whole(1000 * Up(M::AllyUnitVar_HpMaxRatioU) * Down(M::AllyUnitVar_HpMaxRatioD));
  s.UnitApply_HitDamageRatio = AtLeast(Up(M::AllyUnitVar_HitDamageRatioU) * Down(M::AllyUnitVar_HitDamageRatioD), 0.1f);
  s.UnitApply_HpRegenRate = Bounded(Round(M::AllyUnitVar_HpRegenRateNum));
  s.ApplyHpRegenNum = RoundToInt(s.UnitApply_HpRegenRate * 0.0001f * s.UnitApply_HpMax);
  s.ApplyStopHpRegenRateNum = Round(s.UnitApply_HpMax * M::AllyUnitVar_StopHpRegenRateNum * 0.0001f);
  s.ApplyMpRegenRate = DB::AllyUnitGlobal_ManaCost * M::AllyUnitVar_MpRegenRateNum * 0.0001f;

  s.UnitApply_MoveSpeed = AtLeast(Round(103 * Up(M::AllyUnitVar_MoveSpeedRatioU) * Down(M::AllyUnitVar_MoveSpeedRatioD)) * 0.032f, 0.0000001f);
  s.UnitApply_UnitSize = Size(M::AllyUnitVar_UnitSizeRatioU, M::AllyUnitVar_UnitSizeRatioD, 0);
  s.UnitApply_Vision = AtLeast(AllyStats::kVision * Up(M::AllyUnitVar_VisionRatioU) * Down(M::AllyUnitVar_VisionRatioD), 0);
  s.UnitApply_ItemObtainArea = Bounded(Round((M::AllyUnitVar_ItemObtainAreaU - M::AllyUnitVar_ItemObtainAreaD) * 4));
  s.UnitApply_PassON = Switch(M::AllyUnitVar_PassON);
}

void ComputeBoons(AllyStats& s) {
  s.ApplyEnemyHpRatio = Up(M::AllyUnitVar_EnemyHpRatio);
  s.ApplyEnemyMoveSpeedRatio = Up(M::AllyUnitVar_EnemyMoveSpeedRatio);
  s.ApplyBombDamageRatio = AtLeast(Up(M::AllyUnitVar_SuicideBombDamageRatio), 0);
  s.ApplyBombDivineTime = M::AllyUnitVar_BombDivineTime * 0.01f;
  s.ApplyHpBallCreateRan = WholeInt(4 + (M::AllyUnitVar_HpBallCreateRanRatio + 100) * 10 * 0.01f);
  s.ApplySatanCondition = M::AllyUnitVar_SatanCondition;
  s.ApplyPandoraCoolTime = AtLeast(M::AllyUnitVar_PandoraCoolTime * 0.01f, 0);
  s.ApplySpringCoolTime = AtLeast(M::AllyUnitVar_SpringCoolTime * 0.01f, 0);

  const float detonation_area = 100 + M::AllyUnitVar_DetonateDeadAreaU + (s.UnitApply_MagicAreaRatio - 1) * 100 - M::AllyUnitVar_DetonateDeadAreaD;
  s.UnitApply_DetonateDeadRan = Whole(M::AllyUnitVar_DetonateDeadRan);
  s.UnitApply_DetonateDeadDamage = Damage(400, M::AllyUnitVar_DetonateDeadDamageRatioU, M::AllyUnitVar_DetonateDeadDamageRatioD);
  s.UnitApply_DetonateDeadArea = AtLeast(Round(detonation_area) * 0.01f, 0);
}

void ComputeMagicBullet(AllyStats& s) {
  const float volleys = Round(1 + M::AllyUnitVar_MagicBulletNum);
  const float rest = Clamp(Up(M::AllyUnitVar_MagicBulletASpeedRatioD), 0.01f, 100) * 0.4f / Up(M::AllyUnitVar_MagicBulletASpeedRatioU);
  s.UnitApply_MagicBullet_P = Switch(1 + M::AllyUnitVar_MagicBullet_P);
  s.UnitApply_MagicBulletDamage = Damage(120, M::AllyUnitVar_MagicBulletDamageRatioU, M::AllyUnitVar_MagicBulletDamageRatioD);
  s.UnitApply_MagicBulletNum = AtLeast(volleys, 1);
  s.UnitApply_MagicBulletShotNum = Whole(M::AllyUnitVar_MagicBulletShotNum);
  s.UnitApply_MagicBulletPierceNum = Whole(M::AllyUnitVar_MagicBulletPierceNum);
  s.UnitApply_MagicBulletAccuracyAim = s.UnitApply_MagicBulletShotNum * 20 + s.UnitApply_MagicBulletNum * 3;
  s.UnitApply_MagicBulletASpeed = Clamp(M::AllyUnitVar_MagicBulletASpeed * 0.01f + rest, 0.05f, 4.5f);
  // No volleys still fires one, which must not be followed by an endless wait.
  s.UnitApply_MagicBulletDSpeed = AtLeast(0.25f / (volleys == 0 ? 1 : volleys), 0.0000001f);
  s.UnitApply_MagicBulletSize = AtLeast(Size(M::AllyUnitVar_MagicBulletSizeRatioU, M::AllyUnitVar_MagicBulletSizeRatioD), 1);
  s.UnitApply_MagicBulletMSpeed = Speed(s, 145, M::AllyUnitVar_MagicBulletMSpeedRatioU, M::AllyUnitVar_MagicBulletMSpeedRatioD);
  s.UnitApply_MagicBulletAdditionalFireRan = Whole(M::AllyUnitVar_MagicBulletAdditionalFireRan);
  s.UnitApply_MagicBulletRandomRan = Clamp(Round(M::AllyUnitVar_MagicBulletRandomRatio), 0, 100);

  s.UnitApply_FireBullet_P = Switch(M::AllyUnitVar_FireBullet_P);
  s.UnitApply_FireBulletArea = Area(s, M::AllyUnitVar_FireBulletAreaU, M::AllyUnitVar_FireBulletAreaD);
  if (s.UnitApply_TranscendenceON == 1) {
    s.UnitBase_BulletID = BulletId::Transcendence;
    s.UnitApply_FireBulletArea_A = s.UnitApply_FireBulletArea + 0.24f;
  } else if (s.UnitApply_FireBullet_P > 0) {
    s.UnitBase_BulletID = BulletId::FireBullet;
    s.UnitApply_FireBulletArea_A = s.UnitApply_FireBulletArea;
  } else {
    s.UnitBase_BulletID = BulletId::MagicBullet;
    s.UnitApply_FireBulletArea_A = 0;
  }
}

void ComputeBomb(AllyStats& s) {
  s.BulletID_Bomb = BulletId::Bomb;
  s.UnitApply_Bomb_P = Switch(M::AllyUnitVar_Bomb_P);
  s.UnitApply_BombDamage = Damage(AllyStats::kBombDamage, M::AllyUnitVar_BombDamageRatioU, M::AllyUnitVar_BombDamageRatioD);
  s.UnitApply_BombNum = Count(s, 1, M::AllyUnitVar_BombNum, M::AllyUnitVar_BombNumRatioU, M::AllyUnitVar_BombNumRatioD);
  s.UnitApply_BombPierceNum = Whole(M::AllyUnitVar_BombPierceNum);
  s.UnitApply_BombAccuracyAim = s.UnitApply_BombNum * 20;
  s.UnitApply_BombArea = Area(s, M::AllyUnitVar_BombAreaU, M::AllyUnitVar_BombAreaD);
  s.UnitApply_BombSize = AtLeast(Size(M::AllyUnitVar_BombSizeRatioU, M::AllyUnitVar_BombSizeRatioD), 0.1f);
  s.UnitApply_BombMSpeed = Speed(s, 110, M::AllyUnitVar_BombMSpeedRatioU, M::AllyUnitVar_BombMSpeedRatioD);
  s.UnitApply_BombDelay = 0.05f;
}

void ComputeThunder(AllyStats& s) {
  s.BulletID_Thunder = BulletId::Thunder;
  s.UnitApply_Thunder_P = Switch(M::AllyUnitVar_Thunder_P);
  s.UnitApply_ThunderDamage = Damage(1000, M::AllyUnitVar_ThunderDamageRatioU, M::AllyUnitVar_ThunderDamageRatioD);
  s.UnitApply_ThunderNum = Count(s, 1, M::AllyUnitVar_ThunderNum, M::AllyUnitVar_ThunderNumRatioU, M::AllyUnitVar_ThunderNumRatioD);
  s.UnitApply_ThunderArea = Area(s, M::AllyUnitVar_ThunderAreaU, M::AllyUnitVar_ThunderAreaD);
}

void ComputeShield(AllyStats& s) {
  s.UnitApply_Shield_P = Switch(M::AllyUnitVar_Shield_P);
  s.UnitApply_ShieldNum = AtLeast(2 + M::AllyUnitVar_ShieldNum, 0);
  s.UnitApply_ShieldDTime = AtLeast((0.2f + M::AllyUnitVar_ShieldDTimeNum) * 0.01f, 0);
  s.UnitApply_ShieldAttackNum = AtLeast(M::AllyUnitVar_ShieldAttackNum, 0);
  s.UnitApply_ShieldHpRegenRate = Bounded(M::AllyUnitVar_ShieldHpRegenRateNum);
  s.ApplyShieldHpRegenNum = Round(s.UnitApply_ShieldHpRegenRate * 0.0001f * s.UnitApply_HpMax);
}

void ComputeTsunami(AllyStats& s) {
  s.BulletID_Tsunami = BulletId::Tsunami;
  s.UnitApply_Tsunami_P = Switch(M::AllyUnitVar_Tsunami_P);
  s.UnitApply_TsunamiDamage = Damage(500, M::AllyUnitVar_TsunamiDamageRatioU, M::AllyUnitVar_TsunamiDamageRatioD);
  s.UnitApply_TsunamiNum = Count(s, 8, M::AllyUnitVar_TsunamiNum, M::AllyUnitVar_TsunamiNumRatioU, M::AllyUnitVar_TsunamiNumRatioD);
  s.UnitApply_TsunamiSize = AtLeast(SpellSize(s, M::AllyUnitVar_TsunamiSizeRatioU, M::AllyUnitVar_TsunamiSizeRatioD), 0);
}

void ComputeSpirits(AllyStats& s) {
  const float round = (0.9f + M::AllyUnitVar_SpiritASpeedNum * 0.01f) * Reversed(M::AllyUnitVar_SpiritASpeedRatioU, M::AllyUnitVar_SpiritASpeedRatioD);
  s.BulletID_Spirit = BulletId::Spirit;
  s.UnitApply_Spirit_P = Switch(M::AllyUnitVar_Spirit_P);
  s.UnitApply_SpiritDamage = Damage(450, M::AllyUnitVar_SpiritDamageRatioU, M::AllyUnitVar_SpiritDamageRatioD);
  s.UnitApply_SpiritNum = Whole(M::AllyUnitVar_SpiritNum);
  s.Apply_SpiritFireNum = 1;
  s.UnitApply_SpiritBulletSize = AtLeast(Size(M::AllyUnitVar_SpiritBulletSizeRatioU, M::AllyUnitVar_SpiritBulletSizeRatioD), 0.01f);
  s.UnitApply_SpiritBulletMSpeed = Speed(s, 120, M::AllyUnitVar_SpiritBulletMSpeedRatioU, M::AllyUnitVar_SpiritBulletMSpeedRatioD);
  s.UnitApply_SpiritDSpeed = AtLeast(Interval(0.12f, M::AllyUnitVar_SpiritDSpeedRatioU, M::AllyUnitVar_SpiritDSpeedRatioD), 0.01f);
  s.UnitApply_SpiritASpeed = AtLeast(round - s.UnitApply_SpiritDSpeed, 0.05f);
}

void ComputeFlameZone(AllyStats& s) {
  const float area = 100 + M::AllyUnitVar_FlameZoneAreaU - M::AllyUnitVar_FlameZoneAreaD + (s.UnitApply_MagicSizeRatio - 1) * 100;
  s.ApplyID_FlameZone = 1;
  s.UnitApply_FlameZone_P = Switch(M::AllyUnitVar_FlameZone_P);
  s.UnitApply_FlameZoneDamage = Damage(90, M::AllyUnitVar_FlameZoneDamageRatioU, M::AllyUnitVar_FlameZoneDamageRatioD);
  s.UnitApply_FlameZoneArea = AtLeast(Round(area) * 0.0069f, 0.05f);
  s.UnitApply_FlameZoneADelay = AtLeast(Interval(1.25f, M::AllyUnitVar_FlameZoneADelayRatioU, M::AllyUnitVar_FlameZoneADelayRatioD), 0.2f);
}

void ComputeSatellites(AllyStats& s) {
  const float blast = AtLeast(M::AllyUnitVar_SatelliteExplosionAreaNum * 0.01f, 0);
  s.ApplyID_Satellite = blast > 0 ? satellite_form::kExplosive : satellite_form::kPlain;
  s.UnitApply_Satellite_P = Switch(M::AllyUnitVar_Satellite_P);
  s.UnitApply_SatelliteDamage = Damage(450, M::AllyUnitVar_SatelliteDamageRatioU, M::AllyUnitVar_SatelliteDamageRatioD);
  s.UnitApply_SatelliteNum = s.UnitApply_Satellite_P == 0 ? 0 : Whole(M::AllyUnitVar_SatelliteNum);
  s.UnitApply_SatelliteSize = AtLeast(SpellSize(s, M::AllyUnitVar_SatelliteSizeU, M::AllyUnitVar_SatelliteSizeD, 0), 0);
  s.UnitApply_SatelliteSpeed = AtLeast(AllyStats::kSatelliteSpeed * Reversed(M::AllyUnitVar_SatelliteSpeedRatioU, M::AllyUnitVar_SatelliteSpeedRatioD), 0);
  s.UnitApply_SatelliteExplosionArea = blast > 0 ? blast + 0.5f : 0;
  s.Satellite_AniDelay = 0.1f;
  s.Satellite_DeathAttackRan = s.UnitApply_DeathAttackRan;
}

void ComputeMeteor(AllyStats& s) {
  s.BulletID_Meteor = BulletId::Meteor;
  s.UnitApply_Meteor_P = Switch(M::AllyUnitVar_Meteor_P);
  s.UnitApply_MeteorDamage = Damage(2500, M::AllyUnitVar_MeteorDamageRatioU, M::AllyUnitVar_MeteorDamageRatioD);
  s.UnitApply_MeteorNum = Count(s, 1, M::AllyUnitVar_MeteorNum);
  s.UnitApply_MeteorArea = Area(s, M::AllyUnitVar_MeteorAreaU, M::AllyUnitVar_MeteorAreaD);

  // The burning ground goes by the meteor that left it.
  const float share = Round(22 * Up(M::AllyUnitVar_MeteorLandDamageRatioU) * Down(M::AllyUnitVar_MeteorLandDamageRatioD, 0.01f));
  const float size = SpellSize(s, M::AllyUnitVar_MeteorLandSizeRatioU, M::AllyUnitVar_MeteorLandSizeRatioD);
  s.UnitApply_MeteorLandDamage = Whole(s.UnitApply_MeteorDamage * share * 0.01f);
  s.UnitApply_MeteorLandSize = AtLeast(1 + (s.UnitApply_MeteorArea - 1) * 0.8f + (size - 1) * 0.33f, s.UnitApply_MeteorArea);
  s.UnitApply_MeteorLandTime = Duration(s, 1.33f, 0, M::AllyUnitVar_MeteorLandTimeRatioU, M::AllyUnitVar_MeteorLandTimeRatioD, 0.01f);
}

void ComputeGhost(AllyStats& s) {
  s.UnitApply_Ghost_P = Switch(M::AllyUnitVar_Ghost_P);
  s.UnitApply_GhostTime = Duration(s, 1.3f, M::AllyUnitVar_GhostTimeNum, M::AllyUnitVar_GhostTimeRatioU, M::AllyUnitVar_GhostTimeRatioD);
  s.UnitApply_GhostSpeed = AtLeast((10 + M::AllyUnitVar_GhostSpeedNum) * 0.01f, 0);
  s.UnitApply_GhostExplosionArea = AtLeast(s.UnitApply_MagicAreaRatio * M::AllyUnitVar_GhostExplosionAreaNum * 0.01f, 0);
  s.SpecialValue_GhostManaRatio = 0;
}

void ComputeIceNova(AllyStats& s) {
  s.BulletID_IceNova = BulletId::IceNova;
  s.UnitApply_IceNova_P = Switch(M::AllyUnitVar_IceNova_P);
  s.UnitApply_IceNovaDamage = Damage(400, M::AllyUnitVar_IceNovaDamageRatioU, M::AllyUnitVar_IceNovaDamageRatioD);
  s.UnitApply_IceNovaArea = Area(s, M::AllyUnitVar_IceNovaAreaU, M::AllyUnitVar_IceNovaAreaD);
  s.UnitApply_IceNovaTime = Duration(s, 0.7f, 0, M::AllyUnitVar_IceNovaTimeRatioU, M::AllyUnitVar_IceNovaTimeRatioD);
  s.UnitApply_IceNovaDeathAttackRan = AtLeast(Round(M::AllyUnitVar_IceNovaDeathAttackRan) + s.UnitApply_DeathAttackRan, 0);
}

void ComputeTornado(AllyStats& s) {
  const float speed = AllyStats::kTornadoMoveSpeed * Up(M::AllyUnitVar_TornadoMoveSpeedRatioU) * Down(M::AllyUnitVar_TornadoMoveSpeedRatioD, 0.01f);
  s.ApplyID_Tornado = BulletId::Tornado;
  s.SoundID_TornadoCreate = 7;
  s.UnitApply_Tornado_P = Switch(M::AllyUnitVar_Tornado_P);
  s.UnitApply_TornadoDamage = Damage(280, M::AllyUnitVar_TornadoDamageRatioU, M::AllyUnitVar_TornadoDamageRatioD);
  s.UnitApply_TornadoNum = Count(s, 1, M::AllyUnitVar_TornadoNum);
  s.UnitApply_TornadoTime = Duration(s, 1.7f, M::AllyUnitVar_TornadoTimeNum, M::AllyUnitVar_TornadoTimeRatioU, M::AllyUnitVar_TornadoTimeRatioD);
  s.UnitApply_TornadoSize = SpellSize(s, M::AllyUnitVar_TornadoSizeU, M::AllyUnitVar_TornadoSizeD);
  s.UnitApply_TornadoSizeExpand = AtLeast(0.009f * Up(M::AllyUnitVar_TornadoSizeExpandU) * Down(M::AllyUnitVar_TornadoSizeExpandD), 0);
  s.UnitApply_TornadoMoveSpeed = AtLeast(Round(speed) * 0.1f, 0);
  s.UnitApply_TornadoADelay = Interval(0.6f, M::AllyUnitVar_TornadoADelayRatioU, M::AllyUnitVar_TornadoADelayRatioD);
  s.UnitApply_TornadoDelay = 0.2f;
}

void ComputeElectric(AllyStats& s) {
  s.BulletID_Electric = BulletId::Electric;
  s.UnitApply_Electric_P = Switch(M::AllyUnitVar_Electric_P);
  s.UnitApply_ElectricDamage = Damage(800, M::AllyUnitVar_ElectricDamageRatioU, M::AllyUnitVar_ElectricDamageRatioD);
  s.UnitApply_ElectricAttackNum = WholeInt(1 + M::AllyUnitVar_ElectricAttackNum);
  s.UnitApply_ElectricNumMin = WholeInt(1 + M::AllyUnitVar_ElectricNumMin);
  s.UnitApply_ElectricNumMax = WholeInt(Count(s, 4, M::AllyUnitVar_ElectricNumMax, M::AllyUnitVar_ElectricNumRatioU, M::AllyUnitVar_ElectricNumRatioD));
  s.UnitApply_ElectricSize = SpellSize(s, M::AllyUnitVar_ElectricSizeU, M::AllyUnitVar_ElectricSizeD);
}

void ComputeArmageddon(AllyStats& s) {
  s.UnitApply_Armageddon_P = Switch(M::AllyUnitVar_Armageddon_P);
  s.UnitApply_ArmageddonDelay = AtLeast(1 + M::AllyUnitVar_ArmageddonDelayNum, 0);
  s.UnitApply_ArmageddonManaObtain = AtLeast(M::AllyUnitVar_ArmageddonManaObtainNum * 0.01f, 0);
}

void ComputeIncinerate(AllyStats& s) {
  s.BulletID_Incinerate = BulletId::Incinerate;
  s.UnitApply_Incinerate_P = Switch(M::AllyUnitVar_Incinerate_P);
  s.UnitApply_IncinerateDamage = Damage(220, M::AllyUnitVar_IncinerateDamageRatioU, M::AllyUnitVar_IncinerateDamageRatioD);
  s.UnitApply_IncinerateFireNum = Count(s, 18, M::AllyUnitVar_IncinerateFireNum, M::AllyUnitVar_IncinerateFireNumRatioU, M::AllyUnitVar_IncinerateFireNumRatioD);
  s.UnitApply_IncinerateSize = SpellSize(s, M::AllyUnitVar_IncinerateSizeU, M::AllyUnitVar_IncinerateSizeD);
  s.UnitApply_IncinerateASpeed = Clamp(0.07f * Reversed(M::AllyUnitVar_IncinerateASpeedRatioU, M::AllyUnitVar_IncinerateASpeedRatioD), 0.02f, 3);
  s.UnitApply_IncinerateBSpeed = 6.2f;
}

void ComputeEnergyBullet(AllyStats& s) {
  s.BulletID_EnergyBullet = BulletId::EnergyBullet;
  s.UnitApply_EnergyBullet_P = Switch(M::AllyUnitVar_EnergyBullet_P);
  s.UnitApply_EnergyBulletDamage = Damage(800, M::AllyUnitVar_EnergyBulletDamageRatioU, M::AllyUnitVar_EnergyBulletDamageRatioD);
  s.UnitApply_EnergyBulletFireNum = Count(s, 4, M::AllyUnitVar_EnergyBulletFireNum, M::AllyUnitVar_EnergyBulletFireNumRatioU, M::AllyUnitVar_EnergyBulletFireNumRatioD);
  s.UnitApply_EnergyBulletSize = AtLeast(SpellSize(s, M::AllyUnitVar_EnergyBulletSizeRatioU, M::AllyUnitVar_EnergyBulletSizeRatioD), 1);
  s.UnitApply_EnergyBulletMSpeed = Speed(s, 110, M::AllyUnitVar_EnergyBulletMSpeedRatioU, M::AllyUnitVar_EnergyBulletMSpeedRatioD);
  s.UnitApply_EnergyBulletTime = AtLeast(Duration(s, 20, 0, M::AllyUnitVar_EnergyBulletTimeRatioU, M::AllyUnitVar_EnergyBulletTimeRatioD), 0.02f);
  s.UnitApply_EnergyBulletDSpeed = AtLeast(Interval(0.07f, M::AllyUnitVar_EnergyBulletDSpeedRatioU, M::AllyUnitVar_EnergyBulletDSpeedRatioD), 0);
  s.UnitApply_EnergyBulletADelay = AtLeast(Interval(0.1f, M::AllyUnitVar_EnergyBulletADelayRatioU, M::AllyUnitVar_EnergyBulletADelayRatioD), 0.02f);
  s.UnitApply_EnergyBulletExplosionArea = s.UnitApply_MagicAreaRatio;
}

void ComputeBlizzard(AllyStats& s) {
  s.BulletID_Blizzard = BulletId::Blizzard;
  s.SoundID_BlizzardFall = 13;
  s.UnitApply_Blizzard_P = Switch(M::AllyUnitVar_Blizzard_P);
  s.UnitApply_BlizzardDamage = Damage(800, M::AllyUnitVar_BlizzardDamageRatioU, M::AllyUnitVar_BlizzardDamageRatioD);
  s.UnitApply_BlizzardNum = Count(s, 28, M::AllyUnitVar_BlizzardNum, M::AllyUnitVar_BlizzardNumRatioU, M::AllyUnitVar_BlizzardNumRatioD);
  s.UnitApply_BlizzardArea = Area(s, M::AllyUnitVar_BlizzardAreaU, M::AllyUnitVar_BlizzardAreaD);
  s.UnitApply_BlizzardASpeed = AtLeast(Interval(0.052f, M::AllyUnitVar_BlizzardASpeedRatioU, M::AllyUnitVar_BlizzardASpeedRatioD), 0);
}

void ComputeHeatBeam(AllyStats& s) {
  s.BulletID_HeatBeam = BulletId::HeatBeam;
  s.UnitApply_HeatBeam_P = Switch(M::AllyUnitVar_HeatBeam_P);
  s.UnitApply_HeatBeamDamage = Damage(AllyStats::kHeatBeamDamage, M::AllyUnitVar_HeatBeamDamageRatioU, M::AllyUnitVar_HeatBeamDamageRatioD);
  s.UnitApply_HeatBeamAttackNum = WholeInt(1 + M::AllyUnitVar_HeatBeamAttackNum);
  s.UnitApply_HeatBeamSize = SpellSize(s, M::AllyUnitVar_HeatBeamSizeU, M::AllyUnitVar_HeatBeamSizeD);
  s.UnitApply_HeatBeamTime = Duration(s, 3.5f, M::AllyUnitVar_HeatBeamTimeNum, M::AllyUnitVar_HeatBeamTimeRatioU, M::AllyUnitVar_HeatBeamTimeRatioD) * 0.025f;
  s.UnitApply_HeatBeamSpeed = AtLeast(0.032f * Reversed(M::AllyUnitVar_HeatBeamSpeedRatioU, M::AllyUnitVar_HeatBeamSpeedRatioD), 0);
  s.UnitApply_HeatBeamSpeed_Angle = 0.72f;
  s.UnitApply_HeatBeamPSpeedResetRan = Whole(M::AllyUnitVar_HeatBeamPSpeedResetRan);
}

void ComputeDuctilityCircle(AllyStats& s) {
  s.UnitApply_DuctilityCircle_P = Switch(M::AllyUnitVar_DuctilityCircle_P);
  s.UnitApply_DuctilityCircleEffectNum = Down(20 + M::AllyUnitVar_DuctilityCircleEffectNum, 0.01f);
  s.UnitApply_DuctilityCircleTime = Duration(s, 4, M::AllyUnitVar_DuctilityCircleTimeNum, M::AllyUnitVar_DuctilityCircleTimeRatioU, M::AllyUnitVar_DuctilityCircleTimeRatioD);
}

void ComputeCooldowns(AllyStats& s) {
  struct Cooldown {
    float& applied;
    float base, least;
    float hundredths, shorter, longer;
  };
  const Cooldown cooldowns[] = {
      {s.UnitApply_BombPSpeed, 0.75f, 0.13f, M::AllyUnitVar_BombPSpeedNum, M::AllyUnitVar_BombPSpeedRatioU, M::AllyUnitVar_BombPSpeedRatioD},
      {s.UnitApply_ThunderPSpeed, 1.4f, 0.2f, M::AllyUnitVar_ThunderPSpeedNum, M::AllyUnitVar_ThunderPSpeedRatioU, M::AllyUnitVar_ThunderPSpeedRatioD},
      {s.UnitApply_ShieldPSpeed, 12, 3.33f, M::AllyUnitVar_ShieldPSpeedNum, M::AllyUnitVar_ShieldPSpeedRatioU, M::AllyUnitVar_ShieldPSpeedRatioD},
      {s.UnitApply_TsunamiPSpeed, 9.5f, 0.2f, M::AllyUnitVar_TsunamiPSpeedNum, M::AllyUnitVar_TsunamiPSpeedRatioU, M::AllyUnitVar_TsunamiPSpeedRatioD},
      {s.UnitApply_MeteorPSpeed, 3.5f, 0.2f, M::AllyUnitVar_MeteorPSpeedNum, M::AllyUnitVar_MeteorPSpeedRatioU, M::AllyUnitVar_MeteorPSpeedRatioD},
      {s.UnitApply_GhostPSpeed, 13, 3.33f, M::AllyUnitVar_GhostPSpeedNum, M::AllyUnitVar_GhostPSpeedRatioU, M::AllyUnitVar_GhostPSpeedRatioD},
      {s.UnitApply_IceNovaPSpeed, 5.8f, 0.2f, M::AllyUnitVar_IceNovaPSpeedNum, M::AllyUnitVar_IceNovaPSpeedRatioU, M::AllyUnitVar_IceNovaPSpeedRatioD},
      {s.UnitApply_TornadoPSpeed, 2.5f, 0.2f, M::AllyUnitVar_TornadoPSpeedNum, M::AllyUnitVar_TornadoPSpeedRatioU, M::AllyUnitVar_TornadoPSpeedRatioD},
      {s.UnitApply_ElectricPSpeed, 1.66f, 0.2f, M::AllyUnitVar_ElectricPSpeedNum, M::AllyUnitVar_ElectricPSpeedRatioU, M::AllyUnitVar_ElectricPSpeedRatioD},
      {s.UnitApply_ArmageddonPSpeed, 80, 15, M::AllyUnitVar_ArmageddonPSpeedNum, M::AllyUnitVar_ArmageddonPSpeedRatioU, M::AllyUnitVar_ArmageddonPSpeedRatioD},
      {s.UnitApply_IncineratePSpeed, 4, 0.2f, M::AllyUnitVar_IncineratePSpeedNum, M::AllyUnitVar_IncineratePSpeedRatioU, M::AllyUnitVar_IncineratePSpeedRatioD},
      {s.UnitApply_EnergyBulletPSpeed, 3, 0.2f, M::AllyUnitVar_EnergyBulletPSpeedNum, M::AllyUnitVar_EnergyBulletPSpeedRatioU, M::AllyUnitVar_EnergyBulletPSpeedRatioD},
      {s.UnitApply_BlizzardPSpeed, 3, 0.2f, M::AllyUnitVar_BlizzardPSpeedNum, M::AllyUnitVar_BlizzardPSpeedRatioU, M::AllyUnitVar_BlizzardPSpeedRatioD},
      {s.UnitApply_HeatBeamPSpeed, 4.8f, 0.2f, M::AllyUnitVar_HeatBeamPSpeedNum, M::AllyUnitVar_HeatBeamPSpeedRatioU, M::AllyUnitVar_HeatBeamPSpeedRatioD},
      {s.UnitApply_DuctilityCirclePSpeed, 15, 3.33f, M::AllyUnitVar_DuctilityCirclePSpeedNum, M::AllyUnitVar_DuctilityCirclePSpeedRatioU, M::AllyUnitVar_DuctilityCirclePSpeedRatioD},
  };
  for (const Cooldown& c : cooldowns) {
    const float seconds = s.UnitApply_MagicCooltimeRatio * AtLeast(Up(c.longer), 0) * (c.base + c.hundredths * 0.01f);
    c.applied = AtLeast(seconds * ((100 - c.shorter) * 0.01f), c.least);
  }
}

}  // namespace

float AllyStats::SpellDamage(float base, float up, float down) {
  return Whole(UnitApply_Attack * Round(base * Up(up) * Down(down, 0.01f)) * 0.01f);
}

void AllyStats::ComputeFromModifiers() {
  // The spells go by the ratios and by the mage's attack and life, so those come first.
  for (const auto compute : {ComputeSpellRatios, ComputeMage, ComputeBoons, ComputeMagicBullet, ComputeBomb, ComputeThunder, ComputeShield, ComputeTsunami, ComputeSpirits, ComputeFlameZone, ComputeSatellites, ComputeMeteor, ComputeGhost, ComputeIceNova, ComputeTornado, ComputeElectric, ComputeArmageddon, ComputeIncinerate, ComputeEnergyBullet, ComputeBlizzard, ComputeHeatBeam, ComputeDuctilityCircle, ComputeCooldowns}) {
    compute(*this);
  }
}

}  // namespace spelltide
