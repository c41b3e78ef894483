// What the tests of the battle manager share.
#pragma once

#include <algorithm>

#include "battle/battle_manager.h"
#include "enemies/enemy_unit.h"
#include "player/ally_unit.h"
#include "support/game_test.h"

namespace spelltide {

class BattleTest : public GameTest {
 protected:
  using Manager = C_Battle_Manager;
  using Mage = C_Battle_AllyUnit;

  Manager& manager() { return Find<Manager>(); }
  Object& mage() { return *manager().Obj_UnitAlly; }

  static int Enemies() { return static_cast<int>(Manager::List_BattleUnitEnemy.size()); }
  static Object& NewestEnemy() { return *Manager::List_Transform_ObjEGUnit[Manager::List_BattleUnitEnemy.back()]; }
  static bool IsAlive(const Object* enemy) { return enemy->Get<C_Battle_EnemyUnit>()->Unit_IsLive; }

  void StepToLevel(int level) {
    while (manager().EnemyLevelNum < level) manager().LevelStep();
  }

  // Runs frames until the condition holds, and gives the seconds that took; -1 if it does not within the limit.
  template <class Condition>
  float SecondsUntil(Condition holds, float limit) {
    for (int frames = 0; frames * Time::kFrame <= limit; ++frames) {
      if (holds()) return frames * Time::kFrame;
      RunFrames(1);
    }
    return -1;
  }
};

}  // namespace spelltide
