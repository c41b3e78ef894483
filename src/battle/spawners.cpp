// Puts enemies, voids and void zones on the field around the mage.
#include "battle/battle_manager.h"
#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"
#include "engine/random.h"
#include "sound_controls/joystick.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// A spawner rests while its pool is down to this many. What the regular spawner leaves is there for minions.
constexpr int kRegularReserve = 280, kMinionReserve = 20, kSpecialReserve = 5;

constexpr int kUnblinkingSkips = 3;

// The rectangle on whose edges enemies appear, and the range of the factor that pushes each further out.
struct Band {
  Vec2 half;
  float nearest, furthest;
};
constexpr Band kRegularBand{{5.2f, 8.2f}, 0.95f, 1.2f};
constexpr Band kColossusBand{{7.25f, 10}, 1, 1.15f};

int RollTen() { return Random::Int(1, 11); }
float Sign(bool positive) { return positive ? 1 : -1; }
float SpecialDelay() { return Random::Int(8, 15); }
float DrawBrood() { return Random::Int(2, 4); }

// The signs that choose between right and left, and between above and below.
Vec2 RollSides(int right_up_to, int above_up_to) {
  return {Sign(RollTen() <= right_up_to), Sign(RollTen() <= above_up_to)};
}

// A roll above `ends_up_to` gives a point on the left or right edge, any other one on the top or bottom.
Vec2 OnBand(const Band& band, Vec2 centre, Vec2 sides, int ends_up_to) {
  if (RollTen() > ends_up_to) {
    return {centre.x + sides.x * band.half.x * Random::Range(band.nearest, band.furthest),
            Random::Range(centre.y - band.half.y, centre.y + band.half.y)};
  }
  return {Random::Range(centre.x - band.half.x, centre.x + band.half.x),
          centre.y + sides.y * band.half.y * Random::Range(band.nearest, band.furthest)};
}

// An offset in one quadrant: from `nearest` out to `spread` times that, on each axis.
Vec2 InQuadrant(Vec2 sides, Vec2 nearest, float spread) {
  return {sides.x * nearest.x * Random::Range(1, spread), sides.y * nearest.y * Random::Range(1, spread)};
}

float DepthOf(int id) {
  if (unit_id::IsSpecial(id)) return kFieldDepth + Random::Range(0.001f, 0.0041f);
  return id == unit_id::kNightwing || id == unit_id::kPyreMoth ? 9.9f : kFieldDepth;
}

// Each of a pool's hazards has a depth of its own, so that two that overlap are always drawn in one order.
template <class Kind>
void PlaceHazard(Pool& pool, int first_name, float first_depth, Vec2 at) {
  const float depth = first_depth + (pool[0].number() - first_name) * 0.001f;
  pool.Spawn<Kind>(AtDepth(at, depth))->Start_Unit();
}

}  // namespace

// Stopping first keeps it to one of each when a level step has started a void spawner meanwhile.
void C_Battle_Manager::StartSpawners() {
  StopSpawners();
  if (EnemyVoidON == 1) Start(&C_Battle_Manager::Create_UnitEnemyVoid);
  if (EnemyVoidZoneON == 1) Start(&C_Battle_Manager::Create_UnitEnemyVoidZone);
  Start(&C_Battle_Manager::Create_UnitEnemy);
  Start(&C_Battle_Manager::Create_UnitEnemySpecial);
}

void C_Battle_Manager::StopSpawners() {
  Stop(&C_Battle_Manager::Create_UnitEnemy);
  Stop(&C_Battle_Manager::Create_UnitEnemySpecial);
  Stop(&C_Battle_Manager::Create_UnitEnemyVoid);
  Stop(&C_Battle_Manager::Create_UnitEnemyVoidZone);
}

Object* C_Battle_Manager::PlaceEnemy(int id, Vec2 at, float special_a, float special_b) {
  Object* enemy = (unit_id::IsSpecial(id) ? List_BattleUnitEnemySpecial_Empty : List_BattleUnitEnemy_Empty).Take();
  if (!enemy) return nullptr;
  List_BattleUnitEnemy.push_back(enemy->number() - object_name::kFirstEnemy);
  enemy->position = AtDepth(at, DepthOf(id));
  enemy->SetActive(true);
  enemy->Get<C_Battle_EnemyUnit>()->Start_Unit(id, special_a, special_b);
  return enemy;
}

// More come from where the mage is heading, so that running away is no escape.
void C_Battle_Manager::LeanSpawnsTowardsStick() {
  const auto lean = [](float push, float threshold) { return push > threshold ? 8 : push < -threshold ? -8 : 5; };
  const Vec2 heading = V_JoyStickController::_moveVector;
  Fix_XSignRan = lean(heading.x, 0.42f);
  Fix_YSignRan = lean(heading.y, 0.82f);
  Fix_XRan = std::abs(heading.y) > 0.82f ? 7 : 4;
}

Routine C_Battle_Manager::Create_UnitEnemy() {
  float brood = 0;
  for (;;) {
    if (List_BattleUnitEnemy_Empty.size() > kRegularReserve && !List_ApplyUnitEnemyDistribution.empty()) {
      const int id = Random::Pick(List_ApplyUnitEnemyDistribution);
      if (id == unit_id::kBroodmother) brood = DrawBrood();
      LeanSpawnsTowardsStick();
      const Vec2 sides = RollSides(Fix_XSignRan, Fix_YSignRan);
      PlaceEnemy(id, OnBand(kRegularBand, PlayerPosition(), sides, Fix_XRan), brood);
    }
    co_await Wait(EnemyCreateDelay);
  }
}

void C_Battle_Manager::Create_UnitEnemy_Minion(int PMinionID, int PCreateNum, Vec2 at) {
  const bool breeds = PMinionID == unit_id::kBroodmother;
  const float spread = breeds ? 0.52f : 0;
  for (int i = 0; i < PCreateNum && List_BattleUnitEnemy_Empty.size() > kMinionReserve; ++i) {
    const float brood = breeds ? DrawBrood() : 0;
    const Vec2 sides = RollSides(Fix_XSignRan, Fix_YSignRan);
    PlaceEnemy(PMinionID, OnBand({{spread, spread}, 0.98f, 1.03f}, at, sides, Fix_XRan), brood,
               C_Battle_EnemyUnit::kMinion);
  }
}

// A Drownroot or a Colossus first comes alone; after the usual wait a burst of its kind follows.
Routine C_Battle_Manager::Create_UnitEnemySpecial() {
  int id = 0;
  int burst_left = 0;
  int skips_left = kUnblinkingSkips;
  float delay = SpecialDelay();
  if (List_ApplyUnitEnemySpecialDistribution.empty()) co_return;

  const auto follow_up = [&](int fewest, int limit) {
    const bool in_burst = burst_left >= 1;
    burst_left = in_burst ? burst_left - 1 : Random::Int(fewest, limit);
    delay = in_burst ? 0.1f : SpecialDelay();
  };
  for (;;) {
    co_await Wait(delay);
    if (List_BattleUnitEnemySpecial_Empty.size() <= kSpecialReserve) continue;
    if (burst_left == 0) id = Random::Pick(List_ApplyUnitEnemySpecialDistribution);
    const Vec2 sides = RollSides(5, 5);
    switch (id) {
      case unit_id::kDrownroot:
        PlaceEnemy(id, PlayerPosition() + InQuadrant(sides, {1, 1.5f}, 7));
        follow_up(2, UnitEnemyLevelNum[id] + 3);
        break;
      case unit_id::kColossus:
        PlaceEnemy(id, OnBand(kColossusBand, PlayerPosition(), sides, Fix_XRan));
        follow_up(1, 4);
        break;
      case unit_id::kUnblinking:
        if (skips_left > 0) {
          --skips_left;
        } else if (UnitEnemy26LiveNum > 0) {
          delay = 4;
        } else {
          skips_left = kUnblinkingSkips;
          UnitEnemy26LiveNum = 1;
          PlaceEnemy(id, PlayerPosition() + InQuadrant(sides, {14, 16}, 1.4f));
          delay = SpecialDelay();
        }
        break;
      case 0: delay = SpecialDelay(); break;
    }
  }
}

Routine C_Battle_Manager::Create_UnitEnemyVoid() {
  for (;;) {
    if (!List_BattleUnitEnemyVoid_Empty.empty()) {
      const Vec2 at = PlayerPosition() + InQuadrant(RollSides(4, 4), {7, 12}, 4);
      PlaceHazard<C_Battle_EnemyUnitVoid>(List_BattleUnitEnemyVoid_Empty, object_name::kFirstVoid, 12.2f, at);
    }
    co_await Wait(8 - EnemyVoidCreateDelay);
  }
}

Routine C_Battle_Manager::Create_UnitEnemyVoidZone() {
  for (;;) {
    for (int zones_left = Random::Int(0, VoidZoneNumMax + 1); zones_left > 0; --zones_left) {
      if (Pool& pool = List_BattleUnitEnemyVoidZone_Empty; !pool.empty()) {
        Script_SoundManager->PlaySound(Sound::Etc, 14);
        const Vec2 sides{Sign(Random::Chance(49)), Sign(Random::Chance(49))};
        const Vec2 at = PlayerPosition() + InQuadrant(sides, {1, 2}, 2.5f);
        PlaceHazard<C_Battle_EnemyUnitVoidZone>(pool, object_name::kFirstVoidZone, 11.1f, at);
      }
      co_await Wait(Random::Range(0.5f, 1.5f));
    }
    co_await Wait(Random::Range(8 - VoidZoneDelayBonus_Min, 15 - VoidZoneDelayBonus_Max));
  }
}

}  // namespace spelltide
