// The numbers that decide which enemies come and how fast. An area sets them, every level step moves them on, and the
// autosave keeps them.
#pragma once

#include <array>
#include <vector>

#include "enemies/kinds.h"
#include "engine/numbers.h"

namespace spelltide {

namespace unit_id {
// Every unit id that has a level from which it comes.
inline constexpr int kScheduled[] = {12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26};

// These have a pool, a mix and a spawner of their own.
constexpr bool IsSpecial(int id) { return id == kDrownroot || id == kColossus || id == kUnblinking; }
}  // namespace unit_id

// What one level step adds to the enemies' life, attack, toughness, defence break and speed.
using StatGrowth = std::array<float, 5>;

struct EnemyWaves {
  int EnemyLevelNum = 0;
  Family<StatGrowth, 1, 8> List_ApplyUnitEnemyStatGrowth;  // by band of levels
  static inline float Time_EnemyManaObtainRatio = 0;       // percent added to a kill's mana

  // By unit id: the level from which it joins its mix, the cap on its entries there, and its entries so far.
  Family<int, 11, 26> UnitEnemyLevelNum, UnitEnemyMaxNum, UnitEnemyNum;
  static inline int UnitEnemy22Num = 0, UnitEnemy24Num = 0;  // these two kinds grow with their count, and so read it
  static inline int UnitEnemy26LiveNum = 0;

  // The copies of the two mixes that the spawners draw from.
  std::vector<int> List_ApplyUnitEnemyDistribution, List_ApplyUnitEnemySpecialDistribution;
  std::vector<int> List_ApplyEnemyAbilityPossible;  // only carried through the autosave

  // Each level step takes the second off the first, and the third off the second.
  float EnemyCreateDelay = 0, EnemyCreateDelay_Dec = 0, EnemyCreateDelay_DecNum = 0;
  // Rolls of 1 to 10 up to these put an enemy to the right, above, and on the top or bottom edge at all.
  int Fix_XSignRan = 5, Fix_YSignRan = 5, Fix_XRan = 4;

  int EnemyVoidON = 0, EnemyVoidZoneON = 0;
  float EnemyVoidCreateDelay = 0;  // taken off the wait between voids
  Family<int, 1, 5> UnitEnemyVoidZoneLevelNum;
  int VoidZoneNumMax = 3;
  float VoidZoneDelayBonus_Min = 0, VoidZoneDelayBonus_Max = 0;
  static inline float VoidZoneTimeBonus = 0;

  // The stampedes of the Howling Steppe.
  bool IsRushON = false;
  float RushDelayBonus_Min = 0, RushDelayBonus_Max = 0, RushTimeBonus_Max = 0;

  int& EntriesOf(int id) {
    if (id == unit_id::kScarab) return UnitEnemy22Num;
    if (id == unit_id::kGlassWisp) return UnitEnemy24Num;
    return UnitEnemyNum[id];
  }
};

}  // namespace spelltide
