/*
 * Keeps the barrier's charges and draws them. A touch is passed to the enemy or hazard, which
 * calls back to take a charge; the last charge lowers the barrier and hides it. The mage's own
 * routine raises it again.
 */
#include "player/shield.h"

#include "database/database.h"
#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

constexpr int kFrames = 4;
constexpr int kMostChargesDrawn = 5;

}  // namespace

void C_Battle_AllyUnit_Shield::Start_Shield(int P_ShieldFirstON) {
  const int recharge = FloorToInt(DB::AllyUnitVar_ShieldproductNum + 1);
  // The recharge is at least one for bonuses from 0 up: 0.5 gives one charge and 1 gives two.
  // Change_ShieldMax then cuts any excess.
  ShieldNum = P_ShieldFirstON == 0 ? RoundToInt(Script_AllyUnit->UnitApply_ShieldNum) : ShieldNum + recharge;
  Change_ShieldMax();
  IsShieldActive = true;
  // The last charge hides the barrier with this flag still set; left so, it would make the raised
  // barrier ignore touches.
  IsShieldDamageDelay = false;
  Stop(&C_Battle_AllyUnit_Shield::Play_Shield_Motion);
  Start(&C_Battle_AllyUnit_Shield::Play_Shield_Motion);
}

void C_Battle_AllyUnit_Shield::Change_ShieldMax() {
  ShieldNumMax = RoundToInt(Script_AllyUnit->UnitApply_ShieldNum);
  ShieldNum = std::clamp(ShieldNum, 0, ShieldNumMax);
  // Redrawn at once, since the sprite depends on the number of charges.
  ShowFrame(1);
}

void C_Battle_AllyUnit_Shield::Shield_Damage() {
  // Several enemies may touch in the same moment; the first sets the flag and the others cost
  // nothing for 0.2 seconds.
  if (std::exchange(IsShieldDamageDelay, true)) return;
  Start(&C_Battle_AllyUnit_Shield::Play_ShieldDamageDelay);

  C_Battle_AllyUnit& mage = *Script_AllyUnit;
  if (mage.UnitApply_ShieldDTime > 0) mage.Unit_ShieldDivine();
  if (mage.IsDestroyField_P) mage.Bullet_Create(mage.object(), BulletId::DestroyField);
  if (mage.UnitApply_ShieldAttackNum > 0) mage.Unit_StatBuff();
  if (--ShieldNum <= 0) Lower();
}

void C_Battle_AllyUnit_Shield::Lower() {
  IsShieldActive = false;
  ShieldNum = 0;
  C_Battle_AllyUnit::ApplyShieldHpRegenPlus = 0;
  object().SetActive(false);
}

void C_Battle_AllyUnit_Shield::OnTouch(Object& other) {
  if (C_Battle_AllyUnit::IsDivine || IsShieldDamageDelay) return;
  if (auto* enemy = other.Get<C_Battle_EnemyUnit>()) {
    enemy->Unit_AttackShield();
  } else if (Hazard* hazard = C_Battle_AllyUnit::HazardOn(other)) {
    hazard->Unit_AttackShield();
  }
}

void C_Battle_AllyUnit_Shield::ShowFrame(int frame) {
  // Seven charges look like five.
  SpriteRenderer_Shield->sprite = DB::SpriteList_Shield[frame][std::min(ShieldNum, kMostChargesDrawn)];
}

Routine C_Battle_AllyUnit_Shield::Play_Shield_Motion() {
  for (int frame = 1;; frame = frame % kFrames + 1) {
    ShowFrame(frame);
    co_await Wait(0.2f);
  }
}

Routine C_Battle_AllyUnit_Shield::Play_ShieldDamageDelay() {
  co_await Wait(0.2f);
  IsShieldDamageDelay = false;
}

}  // namespace spelltide
