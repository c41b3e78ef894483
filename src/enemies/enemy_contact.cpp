// Enemies attack only by touch. The mage and his shield notice the contact and call in here.
#include "database/database.h"
#include "enemies/enemy_explosion.h"
#include "enemies/enemy_unit.h"
#include "player/ally_unit.h"
#include "player/shield.h"

namespace spelltide {

void C_Battle_EnemyUnit::Unit_Attack() {
  if (!TakeAttackTurn()) return;
  if (Has(Trait::Bomber)) {
    BlowUp();
    Unit_Destroy_Simple();
    return;
  }
  Script_AllyUnit->Unit_Damage(UnitApply_Attack);
  if (DB::AllyUnitVar_EnemyTouchDeathON == 1 && UnitID <= unit_id::kLastLesser) Unit_Destroy();
}

void C_Battle_EnemyUnit::Unit_AttackShield() {
  if (!TakeAttackTurn()) return;
  Script_Shield->Shield_Damage();
  if (Has(Trait::Bomber)) {
    SetOffBlast(0, White());
    Unit_Destroy_Simple();
  } else if (UnitID != unit_id::kBroodmother && !Has(Trait::SpecialPool)) {
    Unit_Destroy();
  }
}

// An enemy that dies in the step it was placed in is still tested once, so the dead can be touched.
bool C_Battle_EnemyUnit::TakeAttackTurn() {
  if (!Unit_IsLive || AttackNum > 0) return false;
  AttackNum = 1;
  Start(&C_Battle_EnemyUnit::Unit_AttackDelay);
  return true;
}

Routine C_Battle_EnemyUnit::Unit_AttackDelay() {
  co_await Wait(0.15f);
  AttackNum = 0;
}

void C_Battle_EnemyUnit::BlowUp() {
  UnitApply_Attack *= C_Battle_AllyUnit::ApplyBombDamageRatio;
  SetOffBlast(UnitApply_Attack, Unit_Color);
}

void C_Battle_EnemyUnit::SetOffBlast(float damage, Color tint) {
  C_Battle_EnemyExplosion::SetOff(object().position.xy(), UnitBase_ExplosionID, damage, UnitApply_ExplosionArea, tint);
}

}  // namespace spelltide
