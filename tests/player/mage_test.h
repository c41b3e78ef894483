// The mage alone on an empty field, with the means to give him powers and targets and to watch what he casts.
#pragma once

#include <map>

#include "battle/battle_manager.h"
#include "enemies/enemy_unit.h"
#include "player/ally_unit.h"
#include "player/combinations.h"
#include "support/game_test.h"

namespace spelltide {

class MageTest : public GameTest {
 protected:
  using Modifiers = std::map<std::string, float>;  // by name, less "AllyUnitVar_"

  struct Shot {
    float time;
    Vec3 place;
  };

  void SetUp() override { EnterEmptyField(); }

  void StartAfresh() {
    Restart();
    EnterEmptyField();
  }

  C_Battle_AllyUnit& mage() { return Find<C_Battle_AllyUnit>(); }
  float Value(const std::string& field) { return Get(field).get<float>(); }

  // Sets the modifiers, adds the combinations and rebuilds.
  void Give(const Modifiers& modifiers, const std::vector<Combination>& combinations = {}) {
    for (const auto& [name, value] : modifiers) Do("set AllyUnitVar_" + name + " " + std::to_string(value));
    for (const Combination combination : combinations)
      DB::List_AllyAbilityLearn.push_back(static_cast<int>(combination));
    mage().StartInformation();
  }

  // An enemy that neither moves nor dies of damage.
  static constexpr float kDummyLife = 4'000'000;
  C_Battle_EnemyUnit& Dummy(Vec2 at, int unit = 12) {
    auto& enemy = *Find<C_Battle_Manager>().PlaceEnemy(unit, at)->Get<C_Battle_EnemyUnit>();
    enemy.Unit_Hp = kDummyLife;
    enemy.Status_Stun(999);
    enemy.object().position = AtDepth(at, enemy.object().position.z);  // it took a step as it appeared
    return enemy;
  }

  // Runs for `seconds` and gives each object that left the pool meanwhile, as it stood at the end of that frame.
  std::vector<Shot> Watch(const Pool& pool, float seconds) {
    std::vector<Shot> shots;
    for (int frame = 1; frame <= RoundToInt(seconds * Time::kFramesPerSecond); ++frame) {
      std::vector<const Object*> waiting;
      for (int i = 0; i < pool.size(); ++i) waiting.push_back(&pool[i]);
      RunFrames(1);
      for (const Object* object : waiting) {
        if (!Pool::IsWaiting(*object)) shots.push_back({frame * Time::kFrame, object->WorldPosition()});
      }
    }
    return shots;
  }
};

}  // namespace spelltide
