// Taking a hit, and the rage, wounds, stun and frost that can come with it.
#include "attacks/sparks.h"
#include "database/database.h"
#include "enemies/enemy_unit.h"
#include "engine/random.h"

namespace spelltide {
namespace {

constexpr float kLeastDamage = 9;
// Reached once life is down to the maximum divided by 3.5.
constexpr float kWorstWound = 2.5f;
constexpr int kEnragedFrames = 4;
constexpr Color kFrost{0.25f, 0.25f, 1};

}  // namespace

void C_Battle_EnemyUnit::Unit_Damage(const Hit& hit) {
  if (!Unit_IsLive) return;
  if (Has(Trait::Enrage)) Enrage();
  if (Has(Trait::WoundedLook)) ShowWounds();

  const bool steadfast = Has(Trait::Steadfast);
  if (hit.stun_time > 0 && !steadfast) Status_Stun(hit.stun_time);
  if (hit.freeze_time > 0 && !steadfast) {
    Status_Freeze(hit.freeze_time);
  } else {
    // The flash is skipped when the hit freezes, since the frost does its own painting.
    Start(&C_Battle_EnemyUnit::Unit_HitEffect);
  }

  // A blow that would have killed outright glances off the steadfast altogether.
  if (!Random::Chance(hit.death_chance)) {
    // The ratio comes first, then the floor: 20 damage at a ratio of 1.5 takes 30, while 4 at a
    // ratio of 1 still takes 9.
    Unit_Hp = AtLeast(Unit_Hp - Round(AtLeast(UnitApply_HitDamageRatio * hit.damage, kLeastDamage)), 0);
  } else if (!steadfast) {
    KillOutright();
  }
  Unit_Death();
}

void C_Battle_EnemyUnit::Enrage() {
  // The entry is overwritten with 0 rather than erased, so the list keeps its length.
  std::ranges::replace(List_UnitSpecialEffect, static_cast<int>(Trait::Enrage), 0);
  UnitApply_MoveSpeed *= 1.64f;
  // More speed means a shorter pause between steps: 0.2 gives 0.05 seconds, and from 0.36 upwards
  // the floor of 0.01 holds.
  UnitApply_MoveDelay = AtLeast(0.1f - 0.25f * UnitApply_MoveSpeed, 0.01f);
  // Unit_MoveRush reads this only as it starts, so a rush under way keeps its heading and one
  // restarted after a stun or frost aims straight at the mage.
  MoveRan_Max = 0;
  for (int frame = 0; frame < kEnragedFrames; ++frame) {
    List_UnitMotionAction[frame] = DB::SpriteList_UnitMotion_Move[frame][unit_id::kEnragedLook];
  }
}

// Smaller, weaker and faster with the life it had lost before this hit.
void C_Battle_EnemyUnit::ShowWounds() {
  // At 50 life out of 100 the wound is 1: size falls to 85%, attack to 80%, blast area to 67%, and
  // speed rises to 133%. Each value is worked out from its base, so repeated hits don't compound.
  // Zero life is handled apart to avoid the division.
  const float wound = Unit_Hp > 0 ? Clamp(UnitApply_HpMax / Unit_Hp - 1, 0, kWorstWound) : kWorstWound;
  Motion_Unit->color = Unit_Color = {0.5f * wound, 2 - 0.44f * wound, 1 - 0.5f * wound};
  UnitApply_UnitSize = (1 - 0.15f * wound) * BUnitApply_UnitSize;
  object().SetScale(UnitApply_UnitSize);
  UnitApply_Attack = (1 - 0.2f * wound) * BUnitApply_Attack;
  UnitApply_ExplosionArea = (1 - 0.33f * wound) * BUnitApply_ExplosionArea;
  UnitApply_MoveSpeed = (1 + 0.33f * wound) * BUnitApply_MoveSpeed;
  UnitApply_MoveDelay = AtLeast(0.1f - 0.33f * UnitApply_MoveSpeed, 0.01f);
}

void C_Battle_EnemyUnit::KillOutright() {
  Unit_Hp = 0;
  // Must be set before Unit_Damage goes on to Unit_Death, as BurstOnDeath adds it to the mage's
  // own chance.
  if (DB::AllyUnitVar_DeadlyBombON == 1) DetonateDeadRan = 100;
  C_Battle_BulletHit::ShowAt(object().position + Vec3{0, 0, -0.001f}, BulletId::InstantKill);
}

void C_Battle_EnemyUnit::Status_Stun(float seconds) {
  Time_Stun = seconds;
  // No second routine starts while a stun or frost is running. A new stun during a stun replaces
  // the time left, even with a shorter one, and the running loop picks it up.
  if (Unit_IsLive && !IsStun && !IsFreeze) Start(&C_Battle_EnemyUnit::Play_Status_Stun);
}

void C_Battle_EnemyUnit::Status_Freeze(float seconds) {
  Time_Freeze = seconds;
  if (Unit_IsLive && !IsStun && !IsFreeze) Start(&C_Battle_EnemyUnit::Play_Status_Freeze);
}

Routine C_Battle_EnemyUnit::Play_Status_Stun() {
  StopActing();
  IsStun = true;
  while (Time_Stun > 0) {
    Time_Stun -= Time::Delta();
    co_await Wait(0);
  }
  IsStun = false;
  StartActing();
}

Routine C_Battle_EnemyUnit::Play_Status_Freeze() {
  StopActing();
  IsFreeze = true;
  // A global value of 30 makes hits count 1.3 times. It is taken from the base ratio, which is put
  // back when the frost ends.
  UnitApply_HitDamageRatio = BUnitApply_HitDamageRatio * (DB::AllyUnitVar_FreezeDamageRatio + 100) * 0.01f;
  while (Time_Freeze > 0) {
    Time_Freeze -= Time::Delta();
    // Painted again on every pass because a hit that doesn't freeze can still flash or recolour
    // the enemy meanwhile.
    Paint(Shader::Silhouette, kFrost);
    co_await Wait(0);
  }
  IsFreeze = false;
  UnitApply_HitDamageRatio = BUnitApply_HitDamageRatio;
  Paint(Shader::SpritesDefault, Unit_Color);
  StartActing();
}

Routine C_Battle_EnemyUnit::Unit_HitEffect() {
  Paint(Shader::Silhouette, Grey(look_->flash));
  co_await Wait(0.12f);
  // Frost may have set in during the wait; its own routine then restores the look when it ends.
  if (!IsFreeze) Paint(Shader::SpritesDefault, Unit_Color);
}

void C_Battle_EnemyUnit::Paint(Shader shader, Color color) {
  Motion_Unit->shader = shader;
  Motion_Unit->color = color;
}

}  // namespace spelltide
