// What the modifiers make of each spell in its plain form.
#include "database/database.h"
#include "player/formulas.h"
#include "player/satellite.h"

namespace spelltide {
namespace {

using namespace formula;
using B = AllyBases;
using M = AllyModifiers;

// Needs ComputeMage and ComputeSpellRatios to have run, since it reads UnitApply_TranscendenceON
// and hands the stats on to Area and Speed.
void ComputeMagicBullet(AllyStats& s) {
  // Kept apart from the stored UnitApply_MagicBulletNum, which is raised to 1. The raw rounded
  // count is needed further down to tell zero volleys from one when the base interval is divided
  // among them.
  const float volleys = Round(B::UnitBase_MagicBulletNum + M::AllyUnitVar_MagicBulletNum);
  // The D ratio multiplies the wait and the U ratio divides it, so raising U makes the mage fire
  // sooner. The clamp keeps the lengthening factor between 0.01 and 100 before the base is
  // applied.
  const float rest = Clamp(Up(M::AllyUnitVar_MagicBulletASpeedRatioD), 0.01f, 100) * B::UnitBase_MagicBulletASpeed /
                     Up(M::AllyUnitVar_MagicBulletASpeedRatioU);
  s.UnitApply_MagicBullet_P = Switch(B::UnitBase_MagicBullet_P + M::AllyUnitVar_MagicBullet_P);
  s.UnitApply_MagicBulletDamage = Damage(B::UnitBase_MagicBulletDamage, M::AllyUnitVar_MagicBulletDamageRatioU,
                                         M::AllyUnitVar_MagicBulletDamageRatioD);
  // The count is raised to 1 even when modifiers take it to zero or below, so the basic attack
  // cannot be modified away.
  s.UnitApply_MagicBulletNum = AtLeast(volleys, 1);
  s.UnitApply_MagicBulletShotNum = Whole(B::UnitBase_MagicBulletShotNum + M::AllyUnitVar_MagicBulletShotNum);
  s.UnitApply_MagicBulletPierceNum = Whole(B::UnitBase_MagicBulletPierceNum + M::AllyUnitVar_MagicBulletPierceNum);
  // Built from the two applied counts, so it has to come after both are stored. With 3 shots and 5
  // volleys it gives 3 * 20 + 5 * 3 = 75.
  s.UnitApply_MagicBulletAccuracyAim = s.UnitApply_MagicBulletShotNum * 20 + s.UnitApply_MagicBulletNum * 3;
  // The flat modifier is in hundredths of the rest's unit and is added after the ratios, so they
  // do not scale it. A rest of 1.2 with a modifier of -20 gives 1.0. The result is held between
  // 0.05 and 4.5 however far the modifiers go.
  s.UnitApply_MagicBulletASpeed = Clamp(M::AllyUnitVar_MagicBulletASpeed * 0.01f + rest, 0.05f, 4.5f);
  // No volleys still fires one, which must not be followed by an endless wait.
  s.UnitApply_MagicBulletDSpeed = AtLeast(B::UnitBase_MagicBulletDSpeed / (volleys == 0 ? 1 : volleys), 0.0000001f);
  // Size is not handed the stats, unlike SpellSize, so the shared UnitApply_MagicSizeRatio has no
  // part in the size of this bullet. The outer limit stops it from shrinking below 1.
  s.UnitApply_MagicBulletSize = AtLeast(
      Size(B::UnitBase_MagicBulletSize, M::AllyUnitVar_MagicBulletSizeRatioU, M::AllyUnitVar_MagicBulletSizeRatioD), 1);
  s.UnitApply_MagicBulletMSpeed = Speed(s, B::UnitBase_MagicBulletMSpeed, M::AllyUnitVar_MagicBulletMSpeedRatioU,
                                        M::AllyUnitVar_MagicBulletMSpeedRatioD);
  s.UnitApply_MagicBulletAdditionalFireRan =
      Whole(B::UnitBase_MagicBulletAdditionalFireRan + M::AllyUnitVar_MagicBulletAdditionalFireRan);
  // Held to the range 0 to 100 after rounding, so stacked modifiers cannot push it past either
  // end.
  s.UnitApply_MagicBulletRandomRan =
      Clamp(Round(B::UnitBase_MagicBulletRandomRan + M::AllyUnitVar_MagicBulletRandomRatio), 0, 100);

  s.UnitApply_FireBullet_P = Switch(B::UnitBase_FireBullet_P + M::AllyUnitVar_FireBullet_P);
  // Worked out even when fire bullets are off, because the transcendent form below builds on it
  // regardless of UnitApply_FireBullet_P.
  s.UnitApply_FireBulletArea =
      Area(s, B::UnitBase_FireBulletArea, M::AllyUnitVar_FireBulletAreaU, M::AllyUnitVar_FireBulletAreaD);
  // The order of the cases decides the bullet: transcendence wins over the fire bullet when both
  // are on, and the plain bullet is what remains. Each branch sets both the ID and
  // UnitApply_FireBulletArea_A, so nothing from an earlier computation lingers after a form is
  // lost.
  if (s.UnitApply_TranscendenceON == 1) {
    s.UnitBase_BulletID = BulletId::Transcendence;
    // The transcendent bullet reaches a fixed 0.24 further than the fire bullet would, so an area
    // of 1.5 becomes 1.74. The addition comes after Area, so area modifiers do not enlarge it.
    s.UnitApply_FireBulletArea_A = s.UnitApply_FireBulletArea + 0.24f;
  } else if (s.UnitApply_FireBullet_P > 0) {
    s.UnitBase_BulletID = BulletId::FireBullet;
    s.UnitApply_FireBulletArea_A = s.UnitApply_FireBulletArea;
  } else {
    s.UnitBase_BulletID = BulletId::MagicBullet;
    // UnitApply_FireBulletArea may still hold a positive value here, so the _A field is the one
    // that tells whether the current bullet has an area.
    s.UnitApply_FireBulletArea_A = 0;
  }
}

// Count, Area and Speed receive the stats and so can use the shared ratios, which must be ready by
// now. Damage and Size work from the base and the spell's own modifiers alone.
void ComputeBomb(AllyStats& s) {
  s.BulletID_Bomb = BulletId::Bomb;
  s.UnitApply_Bomb_P = Switch(B::UnitBase_Bomb_P + M::AllyUnitVar_Bomb_P);
  s.UnitApply_BombDamage =
      Damage(B::UnitBase_BombDamage, M::AllyUnitVar_BombDamageRatioU, M::AllyUnitVar_BombDamageRatioD);
  s.UnitApply_BombNum =
      Count(s, B::UnitBase_BombNum, M::AllyUnitVar_BombNum, M::AllyUnitVar_BombNumRatioU, M::AllyUnitVar_BombNumRatioD);
  s.UnitApply_BombPierceNum = Whole(B::UnitBase_BombPierceNum + M::AllyUnitVar_BombPierceNum);
  // Uses the applied count, so it must follow it: 3 bombs give 60.
  s.UnitApply_BombAccuracyAim = s.UnitApply_BombNum * 20;
  s.UnitApply_BombArea = Area(s, B::UnitBase_BombArea, M::AllyUnitVar_BombAreaU, M::AllyUnitVar_BombAreaD);
  s.UnitApply_BombSize =
      AtLeast(Size(B::UnitBase_BombSize, M::AllyUnitVar_BombSizeRatioU, M::AllyUnitVar_BombSizeRatioD), 0.1f);
  s.UnitApply_BombMSpeed =
      Speed(s, B::UnitBase_BombMSpeed, M::AllyUnitVar_BombMSpeedRatioU, M::AllyUnitVar_BombMSpeedRatioD);
  // A fixed value that no modifier changes. It is written again on each computation, so a change
  // made elsewhere lasts until the next one.
  s.UnitApply_BombDelay = 0.05f;
}

// Damage takes the spell's own modifiers, while the count and area are also given the stats. The
// wait between casts is not set here but in the table of ComputeCooldowns.
void ComputeThunder(AllyStats& s) {
  s.BulletID_Thunder = BulletId::Thunder;
  s.UnitApply_Thunder_P = Switch(B::UnitBase_Thunder_P + M::AllyUnitVar_Thunder_P);
  s.UnitApply_ThunderDamage =
      Damage(B::UnitBase_ThunderDamage, M::AllyUnitVar_ThunderDamageRatioU, M::AllyUnitVar_ThunderDamageRatioD);
  // Passes the flat modifier and both ratios. Meteor and tornado call Count without the ratios and
  // rely on its default arguments.
  s.UnitApply_ThunderNum = Count(s, B::UnitBase_ThunderNum, M::AllyUnitVar_ThunderNum, M::AllyUnitVar_ThunderNumRatioU,
                                 M::AllyUnitVar_ThunderNumRatioD);
  s.UnitApply_ThunderArea = Area(s, B::UnitBase_ThunderArea, M::AllyUnitVar_ThunderAreaU, M::AllyUnitVar_ThunderAreaD);
}

// Reads UnitApply_HpMax for the regeneration, so the mage's own values must be computed first.
void ComputeShield(AllyStats& s) {
  s.UnitApply_Shield_P = Switch(B::UnitBase_Shield_P + M::AllyUnitVar_Shield_P);
  // Limited below at zero but not rounded, so a fractional modifier stays in the stored number.
  s.UnitApply_ShieldNum = AtLeast(B::UnitBase_ShieldNum + M::AllyUnitVar_ShieldNum, 0);
  // Base and modifier are both in hundredths and are added before scaling: 200 and 50 give 2.5.
  s.UnitApply_ShieldDTime = AtLeast((B::UnitBase_ShieldDTime + M::AllyUnitVar_ShieldDTimeNum) * 0.01f, 0);
  s.UnitApply_ShieldAttackNum = AtLeast(B::UnitBase_ShieldAttackNum + M::AllyUnitVar_ShieldAttackNum, 0);
  s.UnitApply_ShieldHpRegenRate = Bounded(B::UnitBase_ShieldHpRegenRate + M::AllyUnitVar_ShieldHpRegenRateNum);
  // The rate is in ten-thousandths of maximum life. A rate of 30 with 1000 life gives 30 * 0.0001
  // * 1000 = 3. It uses the bounded rate stored just above, not the raw sum.
  s.ApplyShieldHpRegenNum = Round(s.UnitApply_ShieldHpRegenRate * 0.0001f * s.UnitApply_HpMax);
}

// The size goes through SpellSize, which is given the stats, and is then kept from going below
// zero.
void ComputeTsunami(AllyStats& s) {
  s.BulletID_Tsunami = BulletId::Tsunami;
  s.UnitApply_Tsunami_P = Switch(B::UnitBase_Tsunami_P + M::AllyUnitVar_Tsunami_P);
  s.UnitApply_TsunamiDamage =
      Damage(B::UnitBase_TsunamiDamage, M::AllyUnitVar_TsunamiDamageRatioU, M::AllyUnitVar_TsunamiDamageRatioD);
  s.UnitApply_TsunamiNum = Count(s, B::UnitBase_TsunamiNum, M::AllyUnitVar_TsunamiNum, M::AllyUnitVar_TsunamiNumRatioU,
                                 M::AllyUnitVar_TsunamiNumRatioD);
  s.UnitApply_TsunamiSize = AtLeast(
      SpellSize(s, B::UnitBase_TsunamiSize, M::AllyUnitVar_TsunamiSizeRatioU, M::AllyUnitVar_TsunamiSizeRatioD), 0);
}

void ComputeSpirits(AllyStats& s) {
  // The time of one whole round. The flat modifier is in hundredths and is added before the
  // ratios, so they scale it too, unlike the flat part of the magic bullet's wait.
  const float round = (B::UnitBase_SpiritASpeed + M::AllyUnitVar_SpiritASpeedNum * 0.01f) *
                      Reversed(M::AllyUnitVar_SpiritASpeedRatioU, M::AllyUnitVar_SpiritASpeedRatioD);
  s.BulletID_Spirit = BulletId::Spirit;
  s.UnitApply_Spirit_P = Switch(B::UnitBase_Spirit_P + M::AllyUnitVar_Spirit_P);
  s.UnitApply_SpiritDamage =
      Damage(B::UnitBase_SpiritDamage, M::AllyUnitVar_SpiritDamageRatioU, M::AllyUnitVar_SpiritDamageRatioD);
  s.UnitApply_SpiritNum = Whole(B::UnitBase_SpiritNum + M::AllyUnitVar_SpiritNum);
  // Put back to 1 on each computation, because BecomeFamiliar overwrites it with a multiple of the
  // spirit count.
  s.Apply_SpiritFireNum = 1;
  s.UnitApply_SpiritBulletSize = AtLeast(
      Size(B::UnitBase_SpiritBulletSize, M::AllyUnitVar_SpiritBulletSizeRatioU, M::AllyUnitVar_SpiritBulletSizeRatioD),
      0.01f);
  s.UnitApply_SpiritBulletMSpeed = Speed(s, B::UnitBase_SpiritBulletMSpeed, M::AllyUnitVar_SpiritBulletMSpeedRatioU,
                                         M::AllyUnitVar_SpiritBulletMSpeedRatioD);
  // Must be stored before UnitApply_SpiritASpeed, which subtracts it from the round.
  s.UnitApply_SpiritDSpeed = AtLeast(
      Interval(B::UnitBase_SpiritDSpeed, M::AllyUnitVar_SpiritDSpeedRatioU, M::AllyUnitVar_SpiritDSpeedRatioD), 0.01f);
  // The attack routine waits UnitApply_SpiritDSpeed after each shot and this long after the last
  // turn, so one spirit firing once takes exactly the round. With a round of 1.5 and 0.2 between
  // shots this is 1.3, and three spirits then take 3 * 0.2 + 1.3 = 1.9. The minimum leaves a pause
  // even when the shot interval exceeds the round.
  s.UnitApply_SpiritASpeed = AtLeast(round - s.UnitApply_SpiritDSpeed, 0.05f);
}

void ComputeFlameZone(AllyStats& s) {
  // The area modifiers are points that add to the base, not factors. The shared size ratio is
  // turned into points as well: 1.2 adds 20. So a base of 100 with 30 up and 10 down comes to 140.
  const float area = B::UnitBase_FlameZoneArea + M::AllyUnitVar_FlameZoneAreaU - M::AllyUnitVar_FlameZoneAreaD +
                     (s.UnitApply_MagicSizeRatio - 1) * 100;
  s.ApplyID_FlameZone = 1;
  s.UnitApply_FlameZone_P = Switch(B::UnitBase_FlameZone_P + M::AllyUnitVar_FlameZone_P);
  s.UnitApply_FlameZoneDamage =
      Damage(B::UnitBase_FlameZoneDamage, M::AllyUnitVar_FlameZoneDamageRatioU, M::AllyUnitVar_FlameZoneDamageRatioD);
  // Rounding to whole points comes before scaling, which also drops the float error of the ratio
  // sum. 140 points become 140 * 0.0069 = 0.966.
  s.UnitApply_FlameZoneArea = AtLeast(Round(area) * 0.0069f, 0.05f);
  // The lower limit keeps stacked modifiers from bringing the delay under 0.2.
  s.UnitApply_FlameZoneADelay = AtLeast(
      Interval(B::UnitBase_FlameZoneADelay, M::AllyUnitVar_FlameZoneADelayRatioU, M::AllyUnitVar_FlameZoneADelayRatioD),
      0.2f);
}

// Copies UnitApply_DeathAttackRan, which ComputeMage has to have set, and uses the shared ratios
// through SpellSize.
void ComputeSatellites(AllyStats& s) {
  // Base and modifier are in hundredths. This value, before the fixed addition below, decides both
  // the form and the explosion area, so the two cannot disagree.
  const float blast =
      AtLeast((B::UnitBase_SatelliteExplosionArea + M::AllyUnitVar_SatelliteExplosionAreaNum) * 0.01f, 0);
  s.ApplyID_Satellite = blast > 0 ? satellite_form::kExplosive : satellite_form::kPlain;
  s.UnitApply_Satellite_P = Switch(B::UnitBase_Satellite_P + M::AllyUnitVar_Satellite_P);
  s.UnitApply_SatelliteDamage =
      Damage(B::UnitBase_SatelliteDamage, M::AllyUnitVar_SatelliteDamageRatioU, M::AllyUnitVar_SatelliteDamageRatioD);
  // Zero when the spell is off, so code that goes by the number alone sees no satellites even if
  // base or modifiers would give some.
  s.UnitApply_SatelliteNum =
      s.UnitApply_Satellite_P == 0 ? 0 : Whole(B::UnitBase_SatelliteNum + M::AllyUnitVar_SatelliteNum);
  s.UnitApply_SatelliteSize = AtLeast(
      SpellSize(s, B::UnitBase_SatelliteSize, M::AllyUnitVar_SatelliteSizeU, M::AllyUnitVar_SatelliteSizeD, 0), 0);
  s.UnitApply_SatelliteSpeed = AtLeast(
      B::UnitBase_SatelliteSpeed * Reversed(M::AllyUnitVar_SatelliteSpeedRatioU, M::AllyUnitVar_SatelliteSpeedRatioD),
      0);
  // An explosive satellite gets 0.5 on top, while a plain one stays at exactly 0. A sum of 50
  // gives 0.5 + 0.5 = 1.0. Adding the 0.5 without the test would give plain satellites an
  // explosion area.
  s.UnitApply_SatelliteExplosionArea = blast > 0 ? blast + 0.5f : 0;
  s.Satellite_AniDelay = 0.1f;
  // The satellites get a copy of the mage's value, so it goes out of date if that changes without
  // a new computation.
  s.Satellite_DeathAttackRan = s.UnitApply_DeathAttackRan;
}

// The meteor's own damage and area have to be stored first, because the burning ground below is
// derived from them.
void ComputeMeteor(AllyStats& s) {
  s.BulletID_Meteor = BulletId::Meteor;
  s.UnitApply_Meteor_P = Switch(B::UnitBase_Meteor_P + M::AllyUnitVar_Meteor_P);
  s.UnitApply_MeteorDamage =
      Damage(B::UnitBase_MeteorDamage, M::AllyUnitVar_MeteorDamageRatioU, M::AllyUnitVar_MeteorDamageRatioD);
  s.UnitApply_MeteorNum = Count(s, B::UnitBase_MeteorNum, M::AllyUnitVar_MeteorNum);
  s.UnitApply_MeteorArea = Area(s, B::UnitBase_MeteorArea, M::AllyUnitVar_MeteorAreaU, M::AllyUnitVar_MeteorAreaD);

  // The burning ground goes by the meteor that left it.
  const float share = Round(B::UnitBase_MeteorLandDamage * Up(M::AllyUnitVar_MeteorLandDamageRatioU) *
                            Down(M::AllyUnitVar_MeteorLandDamageRatioD, 0.01f));
  // Not the final size, but one of two influences on it. It enters below as its distance from 1.
  const float size = SpellSize(s, B::UnitBase_MeteorLandSize, M::AllyUnitVar_MeteorLandSizeRatioU,
                               M::AllyUnitVar_MeteorLandSizeRatioD);
  // The share is a percentage of the finished meteor damage, so modifiers to the meteor also
  // strengthen the ground. 200 damage with a share of 30 gives 60.
  s.UnitApply_MeteorLandDamage = Whole(s.UnitApply_MeteorDamage * share * 0.01f);
  // Takes 0.8 of the meteor area's excess over 1 and 0.33 of the ground's own. An area of 2 and a
  // size of 2 give 1 + 0.8 + 0.33 = 2.13. With a size of 1 the sum is 1.8, which is raised to 2,
  // since the ground is not allowed to be smaller than the meteor's area.
  s.UnitApply_MeteorLandSize =
      AtLeast(1 + (s.UnitApply_MeteorArea - 1) * 0.8f + (size - 1) * 0.33f, s.UnitApply_MeteorArea);
  s.UnitApply_MeteorLandTime = Duration(s, B::UnitBase_MeteorLandTime, 0, M::AllyUnitVar_MeteorLandTimeRatioU,
                                        M::AllyUnitVar_MeteorLandTimeRatioD, 0.01f);
}

// Speed and explosion area are kept in hundredths and scaled here. The duration goes through
// Duration, which also receives the stats.
void ComputeGhost(AllyStats& s) {
  s.UnitApply_Ghost_P = Switch(B::UnitBase_Ghost_P + M::AllyUnitVar_Ghost_P);
  s.UnitApply_GhostTime = Duration(s, B::UnitBase_GhostTime, M::AllyUnitVar_GhostTimeNum,
                                   M::AllyUnitVar_GhostTimeRatioU, M::AllyUnitVar_GhostTimeRatioD);
  s.UnitApply_GhostSpeed = AtLeast((B::UnitBase_GhostSpeed + M::AllyUnitVar_GhostSpeedNum) * 0.01f, 0);
  // Applies the shared area ratio directly instead of calling Area. A ratio of 1.2 with 100 and 50
  // gives 1.2 * 150 * 0.01 = 1.8.
  s.UnitApply_GhostExplosionArea = AtLeast(
      s.UnitApply_MagicAreaRatio * (B::UnitBase_GhostExplosionArea + M::AllyUnitVar_GhostExplosionAreaNum) * 0.01f, 0);
  // Cleared on each computation, so a value written elsewhere has to be set again afterwards.
  s.SpecialValue_GhostManaRatio = 0;
}

// Takes part of its result from UnitApply_DeathAttackRan, so ComputeMage must come before it.
void ComputeIceNova(AllyStats& s) {
  s.BulletID_IceNova = BulletId::IceNova;
  s.UnitApply_IceNova_P = Switch(B::UnitBase_IceNova_P + M::AllyUnitVar_IceNova_P);
  s.UnitApply_IceNovaDamage =
      Damage(B::UnitBase_IceNovaDamage, M::AllyUnitVar_IceNovaDamageRatioU, M::AllyUnitVar_IceNovaDamageRatioD);
  s.UnitApply_IceNovaArea = Area(s, B::UnitBase_IceNovaArea, M::AllyUnitVar_IceNovaAreaU, M::AllyUnitVar_IceNovaAreaD);
  s.UnitApply_IceNovaTime =
      Duration(s, B::UnitBase_IceNovaTime, 0, M::AllyUnitVar_IceNovaTimeRatioU, M::AllyUnitVar_IceNovaTimeRatioD);
  // The mage's own value is added to the nova's after the latter is rounded. 5 and 3 give 8, while
  // a nova part of -10 with 3 is limited to 0, so a negative nova part can cancel the mage's share
  // here.
  s.UnitApply_IceNovaDeathAttackRan = AtLeast(
      Round(B::UnitBase_IceNovaDeathAttackRan + M::AllyUnitVar_IceNovaDeathAttackRan) + s.UnitApply_DeathAttackRan, 0);
}

void ComputeTornado(AllyStats& s) {
  // Still in tenths of the stored unit; the rounding and scaling follow where it is stored.
  const float speed = B::UnitBase_TornadoMoveSpeed * Up(M::AllyUnitVar_TornadoMoveSpeedRatioU) *
                      Down(M::AllyUnitVar_TornadoMoveSpeedRatioD, 0.01f);
  s.ApplyID_Tornado = BulletId::Tornado;
  s.SoundID_TornadoCreate = 7;
  s.UnitApply_Tornado_P = Switch(B::UnitBase_Tornado_P + M::AllyUnitVar_Tornado_P);
  s.UnitApply_TornadoDamage =
      Damage(B::UnitBase_TornadoDamage, M::AllyUnitVar_TornadoDamageRatioU, M::AllyUnitVar_TornadoDamageRatioD);
  s.UnitApply_TornadoNum = Count(s, B::UnitBase_TornadoNum, M::AllyUnitVar_TornadoNum);
  s.UnitApply_TornadoTime = Duration(s, B::UnitBase_TornadoTime, M::AllyUnitVar_TornadoTimeNum,
                                     M::AllyUnitVar_TornadoTimeRatioU, M::AllyUnitVar_TornadoTimeRatioD);
  s.UnitApply_TornadoSize =
      SpellSize(s, B::UnitBase_TornadoSize, M::AllyUnitVar_TornadoSizeU, M::AllyUnitVar_TornadoSizeD);
  // Built from the spell's own modifiers alone, so the shared size ratio affects the tornado's
  // starting size but not this expansion.
  s.UnitApply_TornadoSizeExpand = AtLeast(
      B::UnitBase_TornadoSizeExpand * Up(M::AllyUnitVar_TornadoSizeExpandU) * Down(M::AllyUnitVar_TornadoSizeExpandD),
      0);
  // Rounding before scaling means the speed moves in steps of 0.1: 25.4 becomes 25 and then 2.5.
  s.UnitApply_TornadoMoveSpeed = AtLeast(Round(speed) * 0.1f, 0);
  s.UnitApply_TornadoADelay =
      Interval(B::UnitBase_TornadoADelay, M::AllyUnitVar_TornadoADelayRatioU, M::AllyUnitVar_TornadoADelayRatioD);
  s.UnitApply_TornadoDelay = 0.2f;
}

void ComputeElectric(AllyStats& s) {
  s.BulletID_Electric = BulletId::Electric;
  s.UnitApply_Electric_P = Switch(B::UnitBase_Electric_P + M::AllyUnitVar_Electric_P);
  s.UnitApply_ElectricDamage =
      Damage(B::UnitBase_ElectricDamage, M::AllyUnitVar_ElectricDamageRatioU, M::AllyUnitVar_ElectricDamageRatioD);
  // The attack number and both limits go through WholeInt, where most other spells keep their
  // counts as Count or Whole returns them.
  s.UnitApply_ElectricAttackNum = WholeInt(B::UnitBase_ElectricAttackNum + M::AllyUnitVar_ElectricAttackNum);
  s.UnitApply_ElectricNumMin = WholeInt(B::UnitBase_ElectricNumMin + M::AllyUnitVar_ElectricNumMin);
  // The upper number alone goes through Count with the stats and the ratios. The lower one is just
  // its base plus its modifier, so number ratios widen the span from above.
  s.UnitApply_ElectricNumMax = WholeInt(Count(s, B::UnitBase_ElectricNumMax, M::AllyUnitVar_ElectricNumMax,
                                              M::AllyUnitVar_ElectricNumRatioU, M::AllyUnitVar_ElectricNumRatioD));
  s.UnitApply_ElectricSize =
      SpellSize(s, B::UnitBase_ElectricSize, M::AllyUnitVar_ElectricSizeU, M::AllyUnitVar_ElectricSizeD);
}

// Has no damage or bullet of its own here, just a switch, a delay and a mana share. Its cooldown
// comes from ComputeCooldowns, with the highest minimum in that table.
void ComputeArmageddon(AllyStats& s) {
  s.UnitApply_Armageddon_P = Switch(B::UnitBase_Armageddon_P + M::AllyUnitVar_Armageddon_P);
  // The modifier is in the same unit as the base, whereas the mana share below is in hundredths,
  // so 50 there means 0.5.
  s.UnitApply_ArmageddonDelay = AtLeast(B::UnitBase_ArmageddonDelay + M::AllyUnitVar_ArmageddonDelayNum, 0);
  s.UnitApply_ArmageddonManaObtain =
      AtLeast((B::UnitBase_ArmageddonManaObtain + M::AllyUnitVar_ArmageddonManaObtainNum) * 0.01f, 0);
}

void ComputeIncinerate(AllyStats& s) {
  s.BulletID_Incinerate = BulletId::Incinerate;
  s.UnitApply_Incinerate_P = Switch(B::UnitBase_Incinerate_P + M::AllyUnitVar_Incinerate_P);
  s.UnitApply_IncinerateDamage = Damage(B::UnitBase_IncinerateDamage, M::AllyUnitVar_IncinerateDamageRatioU,
                                        M::AllyUnitVar_IncinerateDamageRatioD);
  s.UnitApply_IncinerateFireNum = Count(s, B::UnitBase_IncinerateFireNum, M::AllyUnitVar_IncinerateFireNum,
                                        M::AllyUnitVar_IncinerateFireNumRatioU, M::AllyUnitVar_IncinerateFireNumRatioD);
  s.UnitApply_IncinerateSize =
      SpellSize(s, B::UnitBase_IncinerateSize, M::AllyUnitVar_IncinerateSizeU, M::AllyUnitVar_IncinerateSizeD);
  // Limited on both sides: the lower end keeps a positive interval when modifiers pile up, and the
  // upper end caps how slow it can become.
  s.UnitApply_IncinerateASpeed = Clamp(B::UnitBase_IncinerateASpeed * Reversed(M::AllyUnitVar_IncinerateASpeedRatioU,
                                                                               M::AllyUnitVar_IncinerateASpeedRatioD),
                                       0.02f, 3);
  // The base is in tenths, and no modifier applies to it.
  s.UnitApply_IncinerateBSpeed = B::UnitBase_IncinerateBSpeed * 0.1f;
}

// The minimums differ by purpose: the size stays at 1 or more, the lifetime and the attack delay
// stay above zero, and the interval between shots may fall to zero.
void ComputeEnergyBullet(AllyStats& s) {
  s.BulletID_EnergyBullet = BulletId::EnergyBullet;
  s.UnitApply_EnergyBullet_P = Switch(B::UnitBase_EnergyBullet_P + M::AllyUnitVar_EnergyBullet_P);
  s.UnitApply_EnergyBulletDamage = Damage(B::UnitBase_EnergyBulletDamage, M::AllyUnitVar_EnergyBulletDamageRatioU,
                                          M::AllyUnitVar_EnergyBulletDamageRatioD);
  s.UnitApply_EnergyBulletFireNum =
      Count(s, B::UnitBase_EnergyBulletFireNum, M::AllyUnitVar_EnergyBulletFireNum,
            M::AllyUnitVar_EnergyBulletFireNumRatioU, M::AllyUnitVar_EnergyBulletFireNumRatioD);
  s.UnitApply_EnergyBulletSize =
      AtLeast(SpellSize(s, B::UnitBase_EnergyBulletSize, M::AllyUnitVar_EnergyBulletSizeRatioU,
                        M::AllyUnitVar_EnergyBulletSizeRatioD),
              1);
  s.UnitApply_EnergyBulletMSpeed = Speed(s, B::UnitBase_EnergyBulletMSpeed, M::AllyUnitVar_EnergyBulletMSpeedRatioU,
                                         M::AllyUnitVar_EnergyBulletMSpeedRatioD);
  s.UnitApply_EnergyBulletTime =
      AtLeast(Duration(s, B::UnitBase_EnergyBulletTime, 0, M::AllyUnitVar_EnergyBulletTimeRatioU,
                       M::AllyUnitVar_EnergyBulletTimeRatioD),
              0.02f);
  s.UnitApply_EnergyBulletDSpeed =
      AtLeast(Interval(B::UnitBase_EnergyBulletDSpeed, M::AllyUnitVar_EnergyBulletDSpeedRatioU,
                       M::AllyUnitVar_EnergyBulletDSpeedRatioD),
              0);
  s.UnitApply_EnergyBulletADelay =
      AtLeast(Interval(B::UnitBase_EnergyBulletADelay, M::AllyUnitVar_EnergyBulletADelayRatioU,
                       M::AllyUnitVar_EnergyBulletADelayRatioD),
              0.02f);
  // There is no base or modifier for this area, so the shared area ratio is itself the value: 1.2
  // means an area of 1.2.
  s.UnitApply_EnergyBulletExplosionArea = s.UnitApply_MagicAreaRatio;
}

// Count and Area get the stats for the shared ratios. The interval may drop to zero but not below.
void ComputeBlizzard(AllyStats& s) {
  s.BulletID_Blizzard = BulletId::Blizzard;
  s.SoundID_BlizzardFall = 13;
  s.UnitApply_Blizzard_P = Switch(B::UnitBase_Blizzard_P + M::AllyUnitVar_Blizzard_P);
  s.UnitApply_BlizzardDamage =
      Damage(B::UnitBase_BlizzardDamage, M::AllyUnitVar_BlizzardDamageRatioU, M::AllyUnitVar_BlizzardDamageRatioD);
  s.UnitApply_BlizzardNum = Count(s, B::UnitBase_BlizzardNum, M::AllyUnitVar_BlizzardNum,
                                  M::AllyUnitVar_BlizzardNumRatioU, M::AllyUnitVar_BlizzardNumRatioD);
  s.UnitApply_BlizzardArea =
      Area(s, B::UnitBase_BlizzardArea, M::AllyUnitVar_BlizzardAreaU, M::AllyUnitVar_BlizzardAreaD);
  s.UnitApply_BlizzardASpeed = AtLeast(
      Interval(B::UnitBase_BlizzardASpeed, M::AllyUnitVar_BlizzardASpeedRatioU, M::AllyUnitVar_BlizzardASpeedRatioD),
      0);
}

void ComputeHeatBeam(AllyStats& s) {
  s.BulletID_HeatBeam = BulletId::HeatBeam;
  s.UnitApply_HeatBeam_P = Switch(B::UnitBase_HeatBeam_P + M::AllyUnitVar_HeatBeam_P);
  s.UnitApply_HeatBeamDamage =
      Damage(B::UnitBase_HeatBeamDamage, M::AllyUnitVar_HeatBeamDamageRatioU, M::AllyUnitVar_HeatBeamDamageRatioD);
  s.UnitApply_HeatBeamAttackNum = WholeInt(B::UnitBase_HeatBeamAttackNum + M::AllyUnitVar_HeatBeamAttackNum);
  s.UnitApply_HeatBeamSize =
      SpellSize(s, B::UnitBase_HeatBeamSize, M::AllyUnitVar_HeatBeamSizeU, M::AllyUnitVar_HeatBeamSizeD);
  // The factor is applied to the finished duration, so a result of 40 is stored as 1. A limit
  // applied inside Duration is scaled down along with it.
  s.UnitApply_HeatBeamTime = Duration(s, B::UnitBase_HeatBeamTime, M::AllyUnitVar_HeatBeamTimeNum,
                                      M::AllyUnitVar_HeatBeamTimeRatioU, M::AllyUnitVar_HeatBeamTimeRatioD) *
                             0.025f;
  s.UnitApply_HeatBeamSpeed = AtLeast(
      B::UnitBase_HeatBeamSpeed * Reversed(M::AllyUnitVar_HeatBeamSpeedRatioU, M::AllyUnitVar_HeatBeamSpeedRatioD), 0);
  // Fixed, so speed modifiers change UnitApply_HeatBeamSpeed but not this.
  s.UnitApply_HeatBeamSpeed_Angle = 0.72f;
  s.UnitApply_HeatBeamPSpeedResetRan =
      Whole(B::UnitBase_HeatBeamPSpeedResetRan + M::AllyUnitVar_HeatBeamPSpeedResetRan);
}

void ComputeDuctilityCircle(AllyStats& s) {
  s.UnitApply_DuctilityCircle_P = Switch(B::UnitBase_DuctilityCircle_P + M::AllyUnitVar_DuctilityCircle_P);
  // Despite its name this is a factor, not a count. Down yields the multiplier that other values
  // use for their D modifiers, here with 0.01 passed as its second argument.
  s.UnitApply_DuctilityCircleEffectNum =
      Down(B::UnitBase_DuctilityCircleEffectNum + M::AllyUnitVar_DuctilityCircleEffectNum, 0.01f);
  s.UnitApply_DuctilityCircleTime =
      Duration(s, B::UnitBase_DuctilityCircleTime, M::AllyUnitVar_DuctilityCircleTimeNum,
               M::AllyUnitVar_DuctilityCircleTimeRatioU, M::AllyUnitVar_DuctilityCircleTimeRatioD);
}

}  // namespace

// Runs after the ratios and the mage's values are in place. No function in the list reads a result
// that another one stores, so their order is free. A new spell needs an entry here with the same
// signature, or its fields are left as they were.
void AllyStats::ComputeSpells() {
  for (const auto compute : {ComputeMagicBullet, ComputeBomb, ComputeThunder, ComputeShield, ComputeTsunami,
                             ComputeSpirits, ComputeFlameZone, ComputeSatellites, ComputeMeteor, ComputeGhost,
                             ComputeIceNova, ComputeTornado, ComputeElectric, ComputeArmageddon, ComputeIncinerate,
                             ComputeEnergyBullet, ComputeBlizzard, ComputeHeatBeam, ComputeDuctilityCircle}) {
    compute(*this);
  }
}

}  // namespace spelltide
