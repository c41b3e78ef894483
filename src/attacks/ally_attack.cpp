#include "attacks/ally_attack.h"

#include "battle/field.h"
#include "enemies/enemy_unit.h"
#include "engine/random.h"

namespace spelltide {

C_Battle_EnemyUnit* EnemyOn(const Object& object) {
  return object.number() >= object_name::kFirstEnemy ? object.Get<C_Battle_EnemyUnit>() : nullptr;
}

void AllyAttack::OnTouch(Object& other) {
  if (C_Battle_EnemyUnit* enemy = EnemyOn(other)) Strike(*enemy);
}

void AllyAttack::Strike(C_Battle_EnemyUnit& enemy) { enemy.Unit_Damage(hit_); }

float AllyAttack::TakeAim(const Aim& aim) {
  const float angle = AngleOf(Normalized(aim.to - aim.from)) + 0.2f * Random::Range(-aim.spread, aim.spread);
  object().SetRotation(angle);
  return angle;
}

void AllyAttack::Advance(float distance) {
  object().MoveForward(distance / Length(object().parent()->WorldPose().right));
}

int AllyAttack::AnotherFrame(int count, int last) {
  if (last == kBlank) return 1 + Random::Int(0, count);
  const int frame = 1 + Random::Int(0, count - 1);
  return frame < last ? frame : frame + 1;
}

}  // namespace spelltide
