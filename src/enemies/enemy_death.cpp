// How an enemy leaves the field, what it pays, and what it leaves behind.
#include "abilities/ability_manager.h"
#include "attacks/explosion.h"
#include "battle/battle_manager.h"
#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"
#include "engine/random.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

using Battle = C_Battle_Manager;
using Mage = C_Battle_AllyUnit;

constexpr float kDeathFrameTime = 0.18f;
constexpr float kDeathFrameOpacity[] = {1, 0.7f, 0.4f};

// On top of the kill's mana and free of its cap: two fifths of a level, dwindling as the mage grows.
float UnblinkingBounty() {
  return DB::AllyUnitGlobal_ManaCost * 0.4f * Clamp((100 - 0.6f * DB::AllyUnitGlobal_Level) * 0.01f, 0, 1);
}

}  // namespace

void C_Battle_EnemyUnit::Unit_Death() {
  if (Unit_Hp <= 0) Die(Fate::Killed);
}

void C_Battle_EnemyUnit::Unit_Destroy() { Die(Fate::Destroyed); }

void C_Battle_EnemyUnit::Unit_Destroy_Simple() {
  if (!Has(Trait::SurvivesClears)) Die(Fate::Removed);
}

void C_Battle_EnemyUnit::Unit_Destroy_Simple_All() { Die(Fate::Removed); }

void C_Battle_EnemyUnit::Unit_Destroy_Armageddon() {
  if (!Unit_IsLive || Has(Trait::SurvivesClears)) return;
  PayMana(ManaGainNum * Mage::UnitApply_ArmageddonManaObtain);
  Die(Fate::Removed);
}

void C_Battle_EnemyUnit::Unit_Destroy_DeathTime() {
  if (Random::Chance(50) || Has(Trait::SpecialPool) || !Unit_IsLive) return;
  LeaveTheFight();
  Start(&C_Battle_EnemyUnit::Play_Unit_DeathTime);
}

void C_Battle_EnemyUnit::Die(Fate fate) {
  if (!Unit_IsLive) return;
  LeaveTheFight();
  Start(&C_Battle_EnemyUnit::Play_Unit_Death, fate);
}

void C_Battle_EnemyUnit::LeaveTheFight() {
  Unit_Hp = 0;
  Unit_IsLive = false;
  StopAll();
  BoxCollider_ObjUnit->SetEnabled(false);
  RemoveFirst(Battle::List_BattleUnitEnemy, object().number() - object_name::kFirstEnemy);
}

Routine C_Battle_EnemyUnit::Play_Unit_Death(Fate fate) {
  if (fate == Fate::Killed) {
    ++DB::Game_DeathMonsterNum;
    Battle::Kill_RewardPoint += Battle::Kill_RewardPointInc;
    PayMana(ManaGainNum);
  }

  if (UnitID == unit_id::kDrownroot) WitherTendrils();
  if (UnitID == unit_id::kUnblinking) co_await CloseEye();

  if (fate != Fate::Removed) {
    if (UnitID == unit_id::kBroodmother) {
      Script_BattleManager->Create_UnitEnemy_Minion(unit_id::kHusk, FloorToInt(Unit_SpecialVarA),
                                                    object().position.xy());
    }
    if (UnitID == unit_id::kUnblinking) Script_AbilityManager->ManaGain(UnblinkingBounty());
    const bool leaves_a_body = !BurstOnDeath() && !Has(Trait::NoDeathFrames);
    if (leaves_a_body) co_await PlayDeathFrames();
  }
  ReturnToPool();
}

Routine C_Battle_EnemyUnit::Play_Unit_DeathTime() {
  co_await Steps(10, Wait(0.08f), [this](int i) { Paint(Shader::SpritesDefault, Unit_Color.WithAlpha(1 - 0.1f * i)); });
  ReturnToPool();
}

void C_Battle_EnemyUnit::PayMana(float mana) {
  const float raised = 1 + (DB::AllyUnitVar_ManaObtainRatioU + Mage::SpecialValue_GhostManaRatio) * 0.01f;
  const float lowered = 1 - DB::AllyUnitVar_ManaObtainRatioD * 0.01f;
  const float from_kills = 1 + (DB::AllyUnitVar_EnemyManaObtainRatio + Battle::Time_EnemyManaObtainRatio) * 0.01f;
  Script_AbilityManager->ManaGain(Clamp(mana * raised * lowered * from_kills, 0, DB::AllyUnitGlobal_ManaObtainLimit));
}

// A bomber goes off, unless it has only just done so; a lesser enemy may be turned into a blast of the mage's.
bool C_Battle_EnemyUnit::BurstOnDeath() {
  if (Has(Trait::Bomber)) {
    if (AttackNum == 0) BlowUp();
    return true;
  }
  if (UnitID > unit_id::kLastLesser) return false;
  return Mage::UnitApply_DetonateDeadRan + DetonateDeadRan > Random::Int(1, 101) && Unit_DetonateDead();
}

bool C_Battle_EnemyUnit::Unit_DetonateDead() {
  const Hit hit{.damage = Mage::UnitApply_DetonateDeadDamage, .death_chance = Mage::UnitApply_DeathAttackRan};
  return C_Battle_AllyExplosion::SetOff(
      object().position.xy(), {.id = BulletId::DetonateDead, .hit = hit, .area = Mage::UnitApply_DetonateDeadArea});
}

// The flash of the killing blow is left on, so the slain burst in white while those that break on the shield stay ink.
Routine C_Battle_EnemyUnit::PlayDeathFrames() {
  for (int frame = 0; frame < std::ssize(kDeathFrameOpacity); ++frame) {
    if (frame == 2) object().position.z += 1;  // the last stain lies under the living
    Motion_Unit->sprite = DB::SpriteDict_UnitMotion_Death[frame].at(UnitID)[DeathMotionID];
    Motion_Unit->color = White(kDeathFrameOpacity[frame]);
    co_await Wait(kDeathFrameTime);
  }
}

void C_Battle_EnemyUnit::ReturnToPool() {
  Motion_Unit->sprite = DB::Sprite_Trans;
  for (C_Battle_EnemyUnitDummy* part : Array_ObjUnitSpecialDummy) part->Hide();
  object().position.z = kParkedDepth;
  home_pool->Return(object());
}

}  // namespace spelltide
