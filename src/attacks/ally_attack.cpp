/*
 * Turns a touch into damage when the other object is an enemy, and moves the attack forward.
 */
#include "attacks/ally_attack.h"

#include "battle/field.h"
#include "enemies/enemy_unit.h"

namespace spelltide {

C_Battle_EnemyUnit* EnemyOn(const Object& object) {
  return object.number() >= object_name::kFirstEnemy ? object.Get<C_Battle_EnemyUnit>() : nullptr;
}

void AllyAttack::OnTouch(Object& other) {
  if (C_Battle_EnemyUnit* enemy = EnemyOn(other)) Strike(*enemy);
}

void AllyAttack::Strike(C_Battle_EnemyUnit& enemy) { enemy.Unit_Damage(hit_); }

void AllyAttack::Advance(float distance) {
  // Converts a world distance into the parent's units: under a parent scaled by 2, a distance of
  // 10 becomes a local move of 5.
  object().MoveForward(distance / Length(object().parent()->WorldPose().right));
}

}  // namespace spelltide
