// What combinations make of the spells. Their order matters: where two change a spell's form the later wins, and
// factors accumulate. Those of the flame zone, the spirits and the satellites are with their subjects.
#include "player/combinations.h"

#include "player/ally_unit.h"
#include "player/formulas.h"

namespace spelltide {

// Lets the learned combinations reshape the mage's spells by changing the ids, sounds, statistics
// and routines they run on. Ids are simply overwritten, while most statistics are multiplied where
// they stand, so a second run over the same values would compound the factors; they have to be
// worked out afresh before each run. Replace keeps a running routine from being swapped twice. The
// longer changes sit in the Become methods, some of which recompute a statistic from its base and
// so discard earlier factors.
void C_Battle_AllyUnit::ApplyCombinations() {
  using enum Combination;
  if (Owns(MeteorShower)) {
    BulletID_Meteor = BulletId::MeteorShower;
    // CreateBlast makes five meteors from one such cast, so each is weaker: 300 becomes about 200,
    // or roughly 1000 if all five strike.
    UnitApply_MeteorDamage *= 0.666f;
    UnitApply_MeteorArea *= 0.666f;
  }
  if (Owns(Flare)) {
    BulletID_EnergyBullet = BulletId::Flare;
    Replace(IsFlare_P, &Self::Play_EnergyBullet, &Self::Play_Flare);
  }
  if (Owns(Hailstorm)) {
    BulletID_Blizzard = BulletId::Hailstorm;
    SoundID_BlizzardFall = 16;
    UnitApply_BlizzardDamage *= 2;
    UnitApply_BlizzardASpeed *= 3;
  }
  if (Owns(RippleNova)) BulletID_IceNova = BulletId::RippleNova;
  if (Owns(PlasmaBall)) {
    BulletID_EnergyBullet = BulletId::PlasmaBall;
    UnitApply_EnergyBulletTime *= 2;
  }
  if (Owns(GreatWave)) {
    BulletID_Tsunami = BulletId::GreatWave;
    UnitApply_TsunamiDamage *= 4;
  }
  if (Owns(ChainThunder)) BulletID_Thunder = BulletId::ChainThunder;
  if (Owns(Emp)) BecomeEmp();
  if (Owns(OrbitalStrike)) {
    BulletID_Thunder = BulletId::OrbitalStrike;
    Replace(IsThunderC_P, &Self::Play_ThunderA, &Self::Play_ThunderC);
  }
  if (Owns(Constellation)) {
    BulletID_Bomb = BulletId::Constellation;
    Replace(IsConstellation_P, &Self::Play_Bomb, &Self::Play_IsConstellation);
  }
  if (Owns(Inferno)) {
    BulletID_Incinerate = BulletId::Inferno;
    // Rounds down, so a small count may gain nothing: 3 gives 3.9 and stays 3, while 4 gives 5.2
    // and becomes 5.
    UnitApply_IncinerateFireNum = std::floor(UnitApply_IncinerateFireNum * 1.3f);
  }
  if (Owns(Doppelganger)) SummonDoppelgangers();
  if (Owns(ShockNova)) {
    BulletID_IceNova = BulletId::ShockNova;
    UnitApply_IceNovaDamage *= 5;
    UnitApply_IceNovaArea *= 1.3f;
  }
  if (Owns(TwinBeam)) {
    BulletID_HeatBeam = BulletId::TwinBeam;
    UnitApply_HeatBeamSpeed_Angle = 1.44f;
  }
  if (Owns(GreatBomb)) BulletID_Bomb = BulletId::GreatBomb;
  if (Owns(Pyroblast)) BecomePyroblast();
  if (Owns(FrostWave)) {
    BulletID_Tsunami = BulletId::FrostWave;
    UnitApply_TsunamiNum = std::floor(UnitApply_TsunamiNum * 1.5f);
  }
  // With Hailstorm owned as well, the id and sound set here win, but Hailstorm's doubled damage
  // and its other factor remain.
  if (Owns(Blaze)) {
    BulletID_Blizzard = BulletId::Blaze;
    SoundID_BlizzardFall = 0;
    Replace(IsBlaze_P, &Self::Play_Blizzard, &Self::Play_Blaze);
  }
  if (Owns(GreatThunder)) BecomeGreatThunder();
  if (Owns(MagicBlade)) {
    BulletID_Electric = BulletId::MagicBlade;
    UnitApply_ElectricDamage *= 3;
    Replace(IsMagicBlade_P, &Self::Play_Electric, &Self::Play_MagicBlade);
  }
  // Comes after MagicBlade, so with both owned this id is cast with the tripled damage.
  if (Owns(ChainLightning)) BulletID_Electric = BulletId::ChainLightning;
  if (Owns(BallLightning)) {
    ApplyID_Tornado = BulletId::BallLightning;
    SoundID_TornadoCreate = 30;
    UnitApply_TornadoSizeExpand = 0;
    UnitApply_TornadoDamage *= 3;
    UnitApply_TornadoDelay = 0.5f;
  }
  // Follows BallLightning, whose tripled damage, fixed delay and zero expansion stay in force
  // under the new id.
  if (Owns(VoidTornado)) BecomeVoidTornado();
  // Assigned on every run, unlike the flags that Replace sets once.
  IsDestroyField_P = Owns(DestroyField);
  if (IsDestroyField_P) {
    // Set outright from the attack, so nothing accumulates: an attack of 20 gives 180. The
    // DestroyField row of the blasts reads both values.
    UnitApply_DestroyFieldDamage = UnitApply_Attack * 9;
    UnitApply_DestroyFieldArea = UnitApply_MagicAreaRatio;
  }
  if (Owns(GreatMeteor)) {
    BulletID_Meteor = BulletId::GreatMeteor;
    // Builds on MeteorShower's factor if that is owned too: 100 becomes 66.6, then 266.4, and is
    // cut to 266.
    UnitApply_MeteorDamage = std::floor(UnitApply_MeteorDamage * 4);
    UnitApply_MeteorPSpeed *= 2;
  }
  if (Owns(Lava)) {
    BulletID_Meteor = BulletId::Lava;
    UnitApply_MeteorLandSize *= 0.95f;
    UnitApply_MeteorLandTime *= 5;
    Replace(IsLava_P, &Self::Play_Meteor, &Self::Play_Lava);
  }
}

// Only once a battle; tells whether this was the time.
bool C_Battle_AllyUnit::Replace(bool& replaced, Spell plain, Spell combined) {
  // The exchange sets the flag and yields its old value, so later runs leave the routines alone
  // instead of starting them over. Callers use the result to do their own extra steps just once.
  if (std::exchange(replaced, true)) return false;
  Stop(plain);
  Start(combined);
  return true;
}

// These beams do not sweep, so what would have sped the sweep adds to the damage.
void C_Battle_AllyUnit::BecomeEmp() {
  BulletID_HeatBeam = BulletId::Emp;
  UnitApply_HeatBeamTime *= 0.142f;
  UnitApply_HeatBeamPSpeed *= 0.138f;
  // Worked out again from the base, which discards the earlier value. Upgrades of 20 to damage and
  // 30 to sweep speed count together as 50.
  UnitApply_HeatBeamDamage = formula::Damage(
      UnitBase_HeatBeamDamage, DB::AllyUnitVar_HeatBeamDamageRatioU + DB::AllyUnitVar_HeatBeamSpeedRatioU,
      DB::AllyUnitVar_HeatBeamDamageRatioD + DB::AllyUnitVar_HeatBeamSpeedRatioD);
  // The rotation is a routine of its own, so stopping the plain beam would leave it running.
  if (Replace(IsEMP_P, &Self::Play_HeatBeam, &Self::Play_HeatBeam_EMP)) Stop(&Self::Play_HeatBeamMid_Rotation);
}

// These pierce everything and do not burst, so pierces turn into damage and area into size.
void C_Battle_AllyUnit::BecomePyroblast() {
  const float larger = (DB::AllyUnitVar_BombSizeRatioU + DB::AllyUnitVar_BombAreaU) * 0.788f;
  const float smaller = (DB::AllyUnitVar_BombSizeRatioD + DB::AllyUnitVar_BombAreaD) * 0.788f;
  BulletID_Bomb = BulletId::Pyroblast;
  // Each pierce counts as 30 percentage points of damage, so 3 pierces add 90 to the upgrades.
  UnitApply_BombDamage =
      formula::Damage(UnitBase_BombDamage, DB::AllyUnitVar_BombDamageRatioU + UnitApply_BombPierceNum * 30,
                      DB::AllyUnitVar_BombDamageRatioD);
  // The base is in hundredths: 80 with no upgrades gives 0.8. However strong the reductions, the
  // size stays at 0.1 or more.
  UnitApply_BombSize = AtLeast(Round(Down(smaller, 0.01f) * UnitBase_BombSize * Up(larger)) * 0.01f, 0.1f);
  UnitApply_BombPSpeed *= 5;
  UnitApply_BombAccuracyAim = 900;
  Replace(IsPyroblast_P, &Self::Play_Bomb, &Self::Play_Pyroblast);
}

// One strike, the wider for each that it replaces.
void C_Battle_AllyUnit::BecomeGreatThunder() {
  // Each strike adds 20 percentage points, so 5 strikes add 100. This needs the count from before
  // it is set to 1 at the end.
  const float wider = DB::AllyUnitVar_ThunderAreaU + UnitApply_ThunderNum * 20;
  const float area = UnitBase_ThunderArea * Up(wider) * Down(DB::AllyUnitVar_ThunderAreaD) * UnitApply_MagicAreaRatio;
  BulletID_Thunder = BulletId::GreatThunder;
  UnitApply_ThunderArea = AtLeast(Round(area) * 0.01f, 0);
  UnitApply_ThunderDamage *= 4;
  UnitApply_ThunderPSpeed *= 2;
  UnitApply_ThunderNum = 1;
}

// These circle the mage, the faster for a tornado's speed.
void C_Battle_AllyUnit::BecomeVoidTornado() {
  ApplyID_Tornado = BulletId::VoidTornado;
  SoundID_TornadoCreate = 21;
  UnitApply_TornadoNum *= 2;
  UnitApply_TornadoPSpeed *= 0.5f;
  // The number falls as the tornado's speed rises. With a base of 30, a speed of 3 gives 0.029 and
  // a speed of 13 gives 0.0261; the clamp holds it between 0.02 and 0.05.
  VoidRotationSpeed =
      Clamp((1 + (UnitBase_TornadoMoveSpeed * 0.1f - UnitApply_TornadoMoveSpeed) * 0.01f) * 0.029f, 0.02f, 0.05f);
  if (Replace(IsVoid_P, &Self::Play_Tornado, &Self::Play_Void)) Start(&Self::Play_VoidMid_Rotation);
}

}  // namespace spelltide
