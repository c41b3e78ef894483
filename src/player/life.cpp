// The mage's life: what touches him, what a hit costs, the life bar, and divine protection.
#include "battle/field.h"
#include "battle/land_change.h"
#include "database/database.h"
#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"
#include "engine/random.h"
#include "player/ally_unit.h"
#include "player/shield.h"

namespace spelltide {
namespace {

using Shield = C_Battle_AllyUnit_Shield;

// Handles what contact does to the mage, what he loses or regains, and the time he cannot be hurt.
// A contact makes the other object strike, and the strike comes back through Unit_Damage. Damage
// and healing both end in Unit_StatBar, which redraws the bar, checks for death and rescales his
// damage, so life must not change without it. Every divine source goes through AddDivineTime,
// which extends the shared DivineTime and restarts the routine that holds IsDivine, the flag that
// turns damage away.
constexpr float kLeastLoss = 9;
constexpr float kDeathDoorShare = 0.2f;
constexpr float kMostDivineTime = 11;
constexpr float kLongDivineTime = 3.5f;

// A ratio of 50 makes protection last 1.5 times as long.
float DivineFactor() { return 1 + DB::AllyUnitVar_DivineTimeRatio * 0.01f; }

}  // namespace

// Enemies never strike unasked: his body reports each contact, and what it touched calls Unit_Damage.
void C_Battle_AllyUnit::OnTouching(Object& other) {
  if (auto* enemy = other.Get<C_Battle_EnemyUnit>()) {
    if (enemy->Has(Trait::Bomber)) {
      // A bomber saves its one blast for when it can hurt.
      if (!enemy->IsAttackON || IsDivine || Shield::IsShieldActive) return;
      enemy->IsAttackON = false;
    }
    enemy->Unit_Attack();
  } else if (auto* ground = other.Get<C_LandChange>()) {
    ground->LandChange();
  } else if (Hazard* hazard = HazardOn(other)) {
    hazard->Unit_Attack();
  }
}

// During a ghost's progress, enemy parts and obstacles yield null and so do nothing to him; other
// hazards still count.
Hazard* C_Battle_AllyUnit::HazardOn(const Object& other) {
  const bool rooted = other.number() == object_name::kEnemyPart || other.number() == object_name::kObstacle;
  return rooted && IsGhostProgress ? nullptr : Hazard::On(other);
}

void C_Battle_AllyUnit::Unit_Damage(float damage, DamageType type) {
  // Written as a negated comparison so that a NaN is turned away along with zero and negative
  // damage.
  if (!Unit_IsLive || IsDivine || !(damage > 0) || Shield::IsShieldActive) return;
  Start(&Self::Unit_HitEffect);
  Start(&Self::Unit_HitEffectGround);

  // As enemies grow they break through his defence, by up to half of it.
  float share = UnitApply_HitDamageRatio;
  // With a share of 0.6 and a break ratio of 0.5, the 0.4 he would be spared shrinks to 0.2 and
  // the share becomes 0.8. A share above 1 has no defence to break and is left alone.
  if (share <= 1) share = 1 - (1 - share) * DB::EnemyUnitVar_DefenseBreakRatio;
  // The least loss applies after the defence: 10 damage at a share of 0.6 would be 6, but costs 9.
  float loss = Round(AtLeast(share * damage, kLeastLoss));
  // Caps one hit at a quarter of full life, so 50 out of 200.
  if (DB::AllyUnitVar_OneHitDamageON == 1) loss = Round(Clamp(loss, kLeastLoss, UnitApply_HpMax * 0.25f));
  Unit_Hp = AtLeast(Unit_Hp - loss, 0);
  Unit_StatBar();

  // The explosion that sets this off has already been paid for; only later hits are turned away.
  if (type == DamageType::Explosion && ApplyBombDivineTime > 0 && !IsBombDivineCoolTime) Unit_BombDivine();
}

void C_Battle_AllyUnit::Heal(float life) {
  Unit_Hp = Clamp(Unit_Hp + life, 0, UnitApply_HpMax);
  Unit_StatBar();
}

void C_Battle_AllyUnit::Unit_StatBar() {
  // Must come first, since the bar, the hurt alpha and Unit_StatBuff all read this ratio. A
  // maximum of zero counts as empty rather than dividing by it.
  Unit_RemainHpRatio = UnitApply_HpMax > 0 ? Unit_Hp / UnitApply_HpMax : 0;
  Img_UnitHpBar_Front->fill_amount = Unit_RemainHpRatio;
  Img_UnitHpBar_Front->color = {1 - Unit_RemainHpRatio, Unit_RemainHpRatio, 0};
  // Rises above zero only below half life: at a ratio of 0.3 it is 0.2.
  ApplyHurtAlpha = 1 - Unit_RemainHpRatio - 0.5f;
  Unit_Death();
  Unit_StatBuff();
}

void C_Battle_AllyUnit::Unit_StatBuff() {
  const float death_door_bonus = DB::AllyUnitVar_DeathdoorDamageRatio;
  // A ratio of exactly zero is left out, so the bonus does not light up for a mage with no life.
  IsDeathDoor = death_door_bonus > 0 && Unit_RemainHpRatio > 0 && Unit_RemainHpRatio <= kDeathDoorShare;
  Obj_StateBar_DeathdoorAttack->SetActive(IsDeathDoor);

  const float factor = IsDeathDoor ? 1 + death_door_bonus * 0.01f : 1;
  // The two bonuses add up rather than multiply: 50 at death's door, with 3 shields at 10 each,
  // gives 1.8.
  ScaleDamages(factor + UnitApply_ShieldAttackNum * Shield::ShieldNum * 0.01f);
}

void C_Battle_AllyUnit::ShowFigure(Shader shader) {
  Motion_Unit->shader = shader;
  Motion_Unit->color = White(ApplyUnitSpriteAlpha);
}

Routine C_Battle_AllyUnit::Unit_HitEffect() {
  PlaySound(Sound::Blood, Random::Int(1, 5));
  ShowFigure(Shader::Silhouette);
  co_await Wait(0.08f);
  ShowFigure(Shader::SpritesDefault);
}

Routine C_Battle_AllyUnit::Unit_HitEffectGround() {
  static constexpr float kFlash[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.2f, 0.1f, 0, 0, 0, 0};
  for (const float alpha : kFlash) {
    Img_HitEffectGround->color = White(alpha);
    co_await Wait(0.02f);
  }
}

void C_Battle_AllyUnit::Unit_AbilityDivine() { AddDivineTime(DivineFactor()); }
void C_Battle_AllyUnit::Unit_ShieldDivine() { AddDivineTime(UnitApply_ShieldDTime * DivineFactor()); }
void C_Battle_AllyUnit::Unit_AriseDivine() { AddDivineTime(kLongDivineTime * DivineFactor()); }

void C_Battle_AllyUnit::Unit_ItemDivine() {
  // The two percentages are summed before they become a factor, so 50 and 50 double the 3.5
  // seconds to 7.
  AddDivineTime(kLongDivineTime *
                (1 + (DB::AllyUnitVar_DivineTimeRatio + DB::AllyUnitVar_DivineItemTimeRatio) * 0.01f));
}

void C_Battle_AllyUnit::Unit_BombDivine() {
  AddDivineTime(ApplyBombDivineTime * DivineFactor());
  Start(&Self::Play_Unit_BombDivine_CoolTime);
}

Routine C_Battle_AllyUnit::Play_Unit_BombDivine_CoolTime() {
  // The 8 seconds run from the moment protection is granted, not from its end.
  IsBombDivineCoolTime = true;
  co_await Wait(8);
  IsBombDivineCoolTime = false;
}

void C_Battle_AllyUnit::AddDivineTime(float seconds) {
  // Adds to whatever is left, up to the limit: 9 seconds and 3.5 more give 11.
  DivineTime = Clamp(DivineTime + seconds, 0, kMostDivineTime);
  Stop(&Self::Unit_HitEffect);  // its end would take the white off him
  // Two copies of this routine would both count DivineTime down and use it up twice as fast.
  Stop(&Self::Play_Unit_Divine);
  Start(&Self::Play_Unit_Divine);
}

Routine C_Battle_AllyUnit::Play_Unit_Divine() {
  IsDivine = true;
  for (int flash = 0; flash < 2; ++flash) {
    ShowFigure(Shader::Silhouette);
    co_await Wait(0.025f);
  }
  ShowFigure(Shader::Silhouette);

  // Taken anew at each restart, so the bar begins empty again and spans the extended time.
  const float whole = DivineTime;
  Img_CooltimeBarF_Divine->fill_amount = 0;
  Obj_CooltimeBar_Divine->SetActive(true);
  while (DivineTime > 0) {
    DivineTime -= 0.1f;
    // The last step can carry the time just below zero, which would push the share past 1.
    Img_CooltimeBarF_Divine->fill_amount = std::min((whole - DivineTime) / whole, 1.0f);
    co_await Wait(0.1f);
  }

  IsDivine = false;
  Obj_CooltimeBar_Divine->SetActive(false);
  ShowFigure(Shader::SpritesDefault);
}

}  // namespace spelltide
