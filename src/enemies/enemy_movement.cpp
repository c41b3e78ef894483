// How enemies come at the mage, and the frames they cycle through on the way.
#include "enemies/enemy_unit.h"
#include "engine/random.h"
#include "player/ally_unit.h"

namespace spelltide {

void C_Battle_EnemyUnit::StartActing() {
  if (look_->cycle_frames > 0) Start(&C_Battle_EnemyUnit::Unit_Action);
  if (movement_ == Movement::Chase) Start(&C_Battle_EnemyUnit::Unit_Move);
  if (movement_ == Movement::Rush) Start(&C_Battle_EnemyUnit::Unit_MoveRush);
}

void C_Battle_EnemyUnit::StopActing() {
  Stop(&C_Battle_EnemyUnit::Unit_Action);
  Stop(&C_Battle_EnemyUnit::Unit_Move);
  Stop(&C_Battle_EnemyUnit::Unit_MoveRush);
}

// The frames are read anew each time, as a rage replaces them in mid-cycle.
Routine C_Battle_EnemyUnit::Unit_Action() {
  for (int frame = 0;; frame = (frame + 1) % look_->cycle_frames) {
    Motion_Unit->sprite = List_UnitMotionAction[frame];
    co_await Wait(look_->cycle_hold);
  }
}

// A chaser gains a little speed every ten steps, so that none can be outrun for ever.
Routine C_Battle_EnemyUnit::Unit_Move() {
  for (;;) {
    for (int step = 0; step < 10; ++step) {
      object().Move(Normalized(ToPlayer()) * UnitApply_MoveSpeed);
      co_await Wait(UnitApply_MoveDelay);
    }
    UnitApply_MoveSpeed *= 1.002f;
    UnitApply_MoveDelay *= 0.998f;
  }
}

Routine C_Battle_EnemyUnit::Unit_MoveRush() {
  const float off_x = Random::Range(-MoveRan_Max, MoveRan_Max);
  const float off_y = Random::Range(-MoveRan_Max, MoveRan_Max);
  const Vec2 heading = Normalized(ToPlayer() + Vec2{off_x, off_y});
  for (;;) {
    object().Move(heading * UnitApply_MoveSpeed);
    co_await Wait(UnitApply_MoveDelay);
  }
}

// Lets a brood outlast the blow that killed its mother.
Routine C_Battle_EnemyUnit::Unit_MinionDivine() {
  co_await Wait(0.315f);
  BoxCollider_ObjUnit->SetEnabled(true);
}

Vec2 C_Battle_EnemyUnit::ToPlayer() const { return Script_AllyUnit->object().position.xy() - object().position.xy(); }

}  // namespace spelltide
