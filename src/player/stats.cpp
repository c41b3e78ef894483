// What the modifiers make of the mage himself, and of the factors and cooldowns that all his spells have.
#include "player/stats.h"

#include "database/database.h"
#include "player/formulas.h"

namespace spelltide {
namespace {

using namespace formula;
using B = AllyBases;
using M = AllyModifiers;

// Shared factors for the spells and cooldowns. The lower limit of 0.01 keeps the first five above
// zero however far modifiers reduce them.
void ComputeSpellRatios(AllyStats& s) {
  s.UnitApply_MagicAreaRatio = AtLeast(Up(M::AllyUnitVar_MagicAreaRatio), 0.01f);
  s.UnitApply_MagicSizeRatio = AtLeast(Up(M::AllyUnitVar_MagicSizeRatio), 0.01f);
  s.UnitApply_MagicCooltimeRatio = AtLeast(Up(M::AllyUnitVar_MagicCooltimeRatio), 0.01f);
  s.UnitApply_MagicDurationRatio = AtLeast(Up(M::AllyUnitVar_MagicDurationRatio), 0.01f);
  s.UnitApply_MagicCountRatio = AtLeast(Up(M::AllyUnitVar_MagicCountRatio), 0.01f);
  // The one ratio with a base of its own. That base is a percentage, hence the final 0.01.
  s.UnitApply_ProjectileSpeedRatio = Down(M::AllyUnitVar_ProjectileSpeedRatioD, 0.01f) *
                                     (B::UnitBase_ProjectileSpeedRatio * Up(M::AllyUnitVar_ProjectileSpeedRatioU)) *
                                     0.01f;
}

// Computes the values that several spells draw on later: maximum life, the death attack value and
// the transcendence switch.
void ComputeMage(AllyStats& s) {
  // One extra attack point for each full minute, up to 20, and just while the modifier is exactly
  // 1. 330 seconds give 5 and 1500 give 20. The points join the U ratio rather than multiplying
  // separately.
  const float minutes = M::AllyUnitVar_TimeDamageON == 1 ? Clamp(std::floor(DB::Game_DeathTime / 60), 0, 20) : 0;
  s.UnitApply_Attack = AtLeast(
      Round(B::UnitBase_Attack * Up(M::AllyUnitVar_AttackRatioU + minutes) * Down(M::AllyUnitVar_AttackRatioD)), 33);
  s.UnitApply_DeathAttackRan = Whole(B::UnitBase_DeathAttackRan + M::AllyUnitVar_DeathAttackRan);
  s.UnitApply_ShootingRange = 15;
  s.UnitApply_TranscendenceON = Switch(B::UnitBase_TranscendenceON + M::AllyUnitVar_TranscendenceON);

  // Must precede the two regeneration amounts below and the shield's, which are shares of it.
  s.UnitApply_HpMax = Whole(B::UnitBase_HpMax * Up(M::AllyUnitVar_HpMaxRatioU) * Down(M::AllyUnitVar_HpMaxRatioD));
  s.UnitApply_HitDamageRatio = AtLeast(
      B::UnitBase_HitDamageRatio * Up(M::AllyUnitVar_HitDamageRatioU) * Down(M::AllyUnitVar_HitDamageRatioD), 0.1f);
  s.UnitApply_HpRegenRate = Bounded(Round(B::UnitBase_HpRegenRate + M::AllyUnitVar_HpRegenRateNum));
  // The rate is in ten-thousandths of maximum life: 50 with 2000 life gives 10.
  s.ApplyHpRegenNum = RoundToInt(s.UnitApply_HpRegenRate * 0.0001f * s.UnitApply_HpMax);
  s.ApplyStopHpRegenRateNum = Round(s.UnitApply_HpMax * M::AllyUnitVar_StopHpRegenRateNum * 0.0001f);
  // A share of the global mana cost in ten-thousandths, left unrounded.
  // DB::AllyUnitGlobal_ManaCost has to be up to date before this runs.
  s.ApplyMpRegenRate = DB::AllyUnitGlobal_ManaCost * M::AllyUnitVar_MpRegenRateNum * 0.0001f;

  // Rounded before scaling, so speed changes in steps of 0.032, and 100 gives 3.2. The tiny
  // minimum keeps it above zero.
  s.UnitApply_MoveSpeed = AtLeast(
      Round(B::UnitBase_MoveSpeed * Up(M::AllyUnitVar_MoveSpeedRatioU) * Down(M::AllyUnitVar_MoveSpeedRatioD)) * 0.032f,
      0.0000001f);
  s.UnitApply_UnitSize = Size(B::UnitBase_UnitSize, M::AllyUnitVar_UnitSizeRatioU, M::AllyUnitVar_UnitSizeRatioD, 0);
  s.UnitApply_Vision =
      AtLeast(B::UnitBase_Vision * Up(M::AllyUnitVar_VisionRatioU) * Down(M::AllyUnitVar_VisionRatioD), 0);
  // Each net modifier point counts for 4: 10 up and 5 down add 20 to the base.
  s.UnitApply_ItemObtainArea = Bounded(
      Round(B::UnitBase_ItemObtainArea + (M::AllyUnitVar_ItemObtainAreaU - M::AllyUnitVar_ItemObtainAreaD) * 4));
  s.UnitApply_PassON = Switch(B::UnitBase_PassON + M::AllyUnitVar_PassON);
}

// Needs the shared area ratio for the detonation area, so ComputeSpellRatios must have run.
void ComputeBoons(AllyStats& s) {
  s.ApplyEnemyHpRatio = Up(M::AllyUnitVar_EnemyHpRatio);
  s.ApplyEnemyMoveSpeedRatio = Up(M::AllyUnitVar_EnemyMoveSpeedRatio);
  s.ApplyBombDamageRatio = AtLeast(Up(M::AllyUnitVar_SuicideBombDamageRatio), 0);
  s.ApplyBombDivineTime = M::AllyUnitVar_BombDivineTime * 0.01f;
  // Without a modifier this is 4 + 100 * 10 * 0.01 = 14. A modifier of 50 gives 19, and -100
  // leaves the fixed 4.
  s.ApplyHpBallCreateRan = WholeInt(4 + (M::AllyUnitVar_HpBallCreateRanRatio + 100) * 10 * 0.01f);
  s.ApplySatanCondition = M::AllyUnitVar_SatanCondition;
  s.ApplyPandoraCoolTime = AtLeast(M::AllyUnitVar_PandoraCoolTime * 0.01f, 0);
  s.ApplySpringCoolTime = AtLeast(M::AllyUnitVar_SpringCoolTime * 0.01f, 0);

  // Works in points, with the area ratio's excess over 1 turned into points too: a ratio of 1.2
  // adds 20. Rounding and scaling by 0.01 follow below.
  const float detonation_area = B::UnitBase_DetonateDeadArea + M::AllyUnitVar_DetonateDeadAreaU +
                                (s.UnitApply_MagicAreaRatio - 1) * 100 - M::AllyUnitVar_DetonateDeadAreaD;
  s.UnitApply_DetonateDeadRan = Whole(B::UnitBase_DetonateDeadRan + M::AllyUnitVar_DetonateDeadRan);
  s.UnitApply_DetonateDeadDamage = Damage(B::UnitBase_DetonateDeadDamage, M::AllyUnitVar_DetonateDeadDamageRatioU,
                                          M::AllyUnitVar_DetonateDeadDamageRatioD);
  s.UnitApply_DetonateDeadArea = AtLeast(Round(detonation_area) * 0.01f, 0);
}

void ComputeCooldowns(AllyStats& s) {
  struct Cooldown {
    // A reference into the stats, so the loop below writes its result straight to the right field.
    float& applied;
    float base, least;
    // Rows are filled by position. The RatioU modifier goes in as shorter and RatioD as longer, so
    // here raising U reduces the value. The flat part is in hundredths of the base's unit.
    float hundredths, shorter, longer;
  };
  // One row per spell with a cooldown; a new one must be added here or its PSpeed is not computed.
  // The minimum differs by spell, from 0.13 for the bomb to 15 for armageddon.
  const Cooldown cooldowns[] = {
      {s.UnitApply_BombPSpeed, B::UnitBase_BombPSpeed, 0.13f, M::AllyUnitVar_BombPSpeedNum,
       M::AllyUnitVar_BombPSpeedRatioU, M::AllyUnitVar_BombPSpeedRatioD},
      {s.UnitApply_ThunderPSpeed, B::UnitBase_ThunderPSpeed, 0.2f, M::AllyUnitVar_ThunderPSpeedNum,
       M::AllyUnitVar_ThunderPSpeedRatioU, M::AllyUnitVar_ThunderPSpeedRatioD},
      {s.UnitApply_ShieldPSpeed, B::UnitBase_ShieldPSpeed, 3.33f, M::AllyUnitVar_ShieldPSpeedNum,
       M::AllyUnitVar_ShieldPSpeedRatioU, M::AllyUnitVar_ShieldPSpeedRatioD},
      {s.UnitApply_TsunamiPSpeed, B::UnitBase_TsunamiPSpeed, 0.2f, M::AllyUnitVar_TsunamiPSpeedNum,
       M::AllyUnitVar_TsunamiPSpeedRatioU, M::AllyUnitVar_TsunamiPSpeedRatioD},
      {s.UnitApply_MeteorPSpeed, B::UnitBase_MeteorPSpeed, 0.2f, M::AllyUnitVar_MeteorPSpeedNum,
       M::AllyUnitVar_MeteorPSpeedRatioU, M::AllyUnitVar_MeteorPSpeedRatioD},
      {s.UnitApply_GhostPSpeed, B::UnitBase_GhostPSpeed, 3.33f, M::AllyUnitVar_GhostPSpeedNum,
       M::AllyUnitVar_GhostPSpeedRatioU, M::AllyUnitVar_GhostPSpeedRatioD},
      {s.UnitApply_IceNovaPSpeed, B::UnitBase_IceNovaPSpeed, 0.2f, M::AllyUnitVar_IceNovaPSpeedNum,
       M::AllyUnitVar_IceNovaPSpeedRatioU, M::AllyUnitVar_IceNovaPSpeedRatioD},
      {s.UnitApply_TornadoPSpeed, B::UnitBase_TornadoPSpeed, 0.2f, M::AllyUnitVar_TornadoPSpeedNum,
       M::AllyUnitVar_TornadoPSpeedRatioU, M::AllyUnitVar_TornadoPSpeedRatioD},
      {s.UnitApply_ElectricPSpeed, B::UnitBase_ElectricPSpeed, 0.2f, M::AllyUnitVar_ElectricPSpeedNum,
       M::AllyUnitVar_ElectricPSpeedRatioU, M::AllyUnitVar_ElectricPSpeedRatioD},
      {s.UnitApply_ArmageddonPSpeed, B::UnitBase_ArmageddonPSpeed, 15, M::AllyUnitVar_ArmageddonPSpeedNum,
       M::AllyUnitVar_ArmageddonPSpeedRatioU, M::AllyUnitVar_ArmageddonPSpeedRatioD},
      {s.UnitApply_IncineratePSpeed, B::UnitBase_IncineratePSpeed, 0.2f, M::AllyUnitVar_IncineratePSpeedNum,
       M::AllyUnitVar_IncineratePSpeedRatioU, M::AllyUnitVar_IncineratePSpeedRatioD},
      {s.UnitApply_EnergyBulletPSpeed, B::UnitBase_EnergyBulletPSpeed, 0.2f, M::AllyUnitVar_EnergyBulletPSpeedNum,
       M::AllyUnitVar_EnergyBulletPSpeedRatioU, M::AllyUnitVar_EnergyBulletPSpeedRatioD},
      {s.UnitApply_BlizzardPSpeed, B::UnitBase_BlizzardPSpeed, 0.2f, M::AllyUnitVar_BlizzardPSpeedNum,
       M::AllyUnitVar_BlizzardPSpeedRatioU, M::AllyUnitVar_BlizzardPSpeedRatioD},
      {s.UnitApply_HeatBeamPSpeed, B::UnitBase_HeatBeamPSpeed, 0.2f, M::AllyUnitVar_HeatBeamPSpeedNum,
       M::AllyUnitVar_HeatBeamPSpeedRatioU, M::AllyUnitVar_HeatBeamPSpeedRatioD},
      {s.UnitApply_DuctilityCirclePSpeed, B::UnitBase_DuctilityCirclePSpeed, 3.33f,
       M::AllyUnitVar_DuctilityCirclePSpeedNum, M::AllyUnitVar_DuctilityCirclePSpeedRatioU,
       M::AllyUnitVar_DuctilityCirclePSpeedRatioD},
  };
  for (const Cooldown& c : cooldowns) {
    // The flat part joins the base before the factors, so they scale it too. A base of 5 with -50
    // hundredths is 4.5.
    const float seconds = s.UnitApply_MagicCooltimeRatio * AtLeast(Up(c.longer), 0) * (c.base + c.hundredths * 0.01f);
    // With the other factors at 1, that 4.5 and a shortening of 25 give 4.5 * 0.75 = 3.375. A
    // shortening of 100 brings it to zero, and the row's minimum takes over.
    c.applied = AtLeast(seconds * ((100 - c.shorter) * 0.01f), c.least);
  }
}

}  // namespace

// Rebuilds the stats from bases and modifiers, overwriting the earlier results. ControlSpirits
// changes some of the spirit fields afterwards, so it has to be applied again after this.
void AllyStats::ComputeFromModifiers() {
  // The spells go by the ratios and by the mage's attack and life, so those come first.
  ComputeSpellRatios(*this);
  ComputeMage(*this);
  ComputeBoons(*this);
  ComputeSpells();
  // Depends on the ratios alone, through UnitApply_MagicCooltimeRatio, and no earlier step here
  // reads the cooldowns.
  ComputeCooldowns(*this);
}

}  // namespace spelltide
