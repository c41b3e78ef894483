/*
 * Lets an area act on what touches it: Cover lays a box and listens on it, OnTouch tells by an
 * object's number what it is, and Affect, which differs between the carriers, deals with the
 * enemies.
 */
#include "battle/carriers.h"

#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"

namespace spelltide {

void Carrier::Cover(Vec2 size, Vec2 centre) {
  constexpr float kDepthExtent = 200;  // well short of where pooled enemies wait
  auto& box = object().Add<BoxCollider>(AtDepth(size, kDepthExtent), Layers{0}, AtDepth(centre, 0));
  // Voids are listened for only where OnTouch would remove them.
  box.Listen(*this, RemovesVoids() ? layer::kEnemy | layer::kVoid : layer::kEnemy);
}

void Carrier::OnTouch(Object& other) {
  // The numbers are told apart by lower bounds alone, so the highest range has to be tested first.
  // What fits none of them is left alone.
  if (other.number() >= object_name::kFirstEnemy) {
    Affect(*other.Get<C_Battle_EnemyUnit>());
  } else if (RemovesVoids() && other.number() >= object_name::kFirstVoidZone) {
    other.Get<C_Battle_EnemyUnitVoidZone>()->Unit_Destroy_Simple();
  } else if (RemovesVoids() && other.number() >= object_name::kFirstVoid) {
    other.Get<C_Battle_EnemyUnitVoid>()->Unit_Destroy_Simple();
  }
}

void C_DestroyArea_A::Affect(C_Battle_EnemyUnit& enemy) { enemy.Unit_Destroy_Simple(); }
void C_DestroyArea_B::Affect(C_Battle_EnemyUnit& enemy) { enemy.Unit_Destroy_Simple_All(); }
void C_DestroyEnemyDeathTime::Affect(C_Battle_EnemyUnit& enemy) { enemy.Unit_Destroy_DeathTime(); }
void C_AllDestroy::Affect(C_Battle_EnemyUnit& enemy) { enemy.Unit_Destroy_Simple(); }
void C_AllDestroy_Armageddon::Affect(C_Battle_EnemyUnit& enemy) { enemy.Unit_Destroy_Armageddon(); }
void C_AllStun_Spring::Affect(C_Battle_EnemyUnit& enemy) { enemy.Status_Stun(2); }

}  // namespace spelltide
