
/*
 * Enters battles through the BattleTest fixture and checks what the ground, the enemy slots and
 * the difficulty values hold on entry, and what a saved battle brings back. The three group names
 * are aliases of one fixture, so they differ only in how the tests are reported. Much of the state
 * sits in static members of the manager and of DB, which outlive a scene. Two tests therefore set
 * such values by hand first, then load the scene again or restart, and look at what is left.
 */
#include "battle/areas.h"
#include "battle_test.h"

namespace spelltide {
namespace {

using Construction = BattleTest;
using Ground = BattleTest;
using AutoSave = BattleTest;

// Decorations hang as children under the ground groups, so this walks each group and keeps the
// children numbered as obstacles. The list is built anew on each call and owns nothing.
std::vector<Object*> Obstacles() {
  std::vector<Object*> obstacles;
  for (const Object* group : C_Battle_Manager::List_LandDecoGroup_Location) {
    for (Object* decoration : group->children()) {
      if (decoration->number() == object_name::kObstacle) obstacles.push_back(decoration);
    }
  }
  return obstacles;
}

TEST_F(Construction, NumbersEnemiesBySlotAndStartsEachBattleAfresh) {
  EnterBattle();
  Run(3);
  ASSERT_GT(Enemies(), 0);
  // These values are static or global, so a new scene alone would not clear them. The stopped
  // clock is part of the check too: the next battle has to get going from a scale of 0.
  Manager::IsRewardAdShow = 1;
  Manager::Kill_RewardPoint = 5;
  Time::scale = 0;
  DB::Scene_Moving(scene_name::kBattleField);
  RunFrames(2);
  Do("until StartStopGame true");

  EXPECT_EQ(Enemies(), 0);
  EXPECT_TRUE(Manager::List_Item_Apply.empty());
  EXPECT_EQ(Manager::IsRewardAdShow, 0);
  EXPECT_EQ(Manager::Kill_RewardPoint, 0);
  EXPECT_EQ(Get("Text_Time"), "00:00");
  ASSERT_EQ(Manager::List_Transform_ObjEGUnit.size(), 624u);
  // A slot's object is numbered 10000 plus its index, while the list of living enemies holds the
  // bare index. The mite takes slot 0 and the colossus slot 601, hence 10000 and 10601 here but 0
  // and 601 in the last line.
  for (int slot = 0; slot < 624; ++slot) EXPECT_EQ(Manager::List_Transform_ObjEGUnit[slot]->number(), 10000 + slot);
  EXPECT_EQ(manager().PlaceEnemy(unit_id::kMite, {3, 3})->number(), 10000);
  EXPECT_EQ(manager().PlaceEnemy(unit_id::kColossus, {6, 6})->number(), 10601);
  EXPECT_EQ(Manager::List_BattleUnitEnemy, (std::vector{0, 601}));
}

TEST_F(Construction, TheWasteIsHastierAndPaysNoBonus) {
  EnterEmptyField(area_id::kWaste);
  EXPECT_EQ(manager().LandType, 12);
  EXPECT_EQ(manager().BounsPointRate, DB::Dictionary_Explain.Int(area_id::kWaste, col::kAreaPointRate));
  EXPECT_TRUE(Contains(std::array{3, 4}, manager().UnitEnemyMaxNum[13]));
  EXPECT_EQ(manager().UnitEnemyLevelNum[13], 1);
  EXPECT_GT(manager().UnitEnemyLevelNum[unit_id::kRavager], 5'000'000);
  EXPECT_EQ(std::ranges::count(manager().List_ApplyUnitEnemyDistribution, unit_id::kMite), 10);
  EXPECT_EQ(std::ranges::count(manager().List_ApplyUnitEnemyDistribution, unit_id::kShade),
            manager().UnitEnemyMaxNum[unit_id::kShade] / 2);
  EXPECT_TRUE(Obstacles().empty());
}

TEST_F(Construction, TheCrucibleOpensWithChoicesThatHoldTheBattle) {
  EnterBattle(91, area_id::kCrucible);
  Run(3);
  // The opening choices stop the time, so three seconds later the battle clock is still at 0 and
  // no enemy has come.
  EXPECT_GE(DB::ApplyStartAbilityNum, 20);
  EXPECT_EQ(DB::Scene_PresentAdd, "Ability");
  EXPECT_EQ(DB::Game_DeathTime, 0);
  EXPECT_EQ(Enemies(), 0);
}

TEST_F(Ground, TheSluicesGrowthsHurt) {
  EnterEmptyField(area_id::kSluice);
  const std::vector<Object*> obstacles = Obstacles();
  // Decoration varies from battle to battle, so the count has a wide margin: 108 is twelve for
  // each of the nine groups.
  ASSERT_NEAR(obstacles.size(), 108, 25);
  const float life = Mage::Unit_Hp;
  const Object& obstacle = *obstacles[obstacles.size() / 2];
  // The collider's centre is an offset from the object, so both are added to put the mage inside
  // the collider itself.
  mage().position = AtDepth(obstacle.WorldPosition().xy() + obstacle.Get<BoxCollider>()->center.xy(), kFieldDepth);
  Run(0.2f);
  EXPECT_LT(Mage::Unit_Hp, life);
}

TEST_F(Ground, StaysAFullGridAroundTheMageWhicheverWayHeGoes) {
  EnterEmptyField();
  const std::vector<Object*>& groups = Manager::List_LandDecoGroup_Location;
  // Indices 0 to 8 run row by row from the upper left, with 4 in the middle. The walk enters each
  // of the eight outer cells at least once, and 5 twice running.
  for (const int cell : {0, 1, 2, 5, 5, 8, 7, 6, 3}) {
    Object* entered = groups[cell];
    const Vec2 centre = entered->position.xy();
    mage().position = AtDepth(centre, kFieldDepth);
    Run(0.1f);

    ASSERT_EQ(groups[4], entered) << "cell " << cell;
    EXPECT_EQ(std::set(groups.begin(), groups.end()).size(), 9u);
    for (int i = 0; i < 9; ++i) {
      // Column and row come from the index: 0 lies at (-20, 20) from the centre and 5 at (20, 0).
      // A group left behind must have been moved ahead, or a position would not match.
      EXPECT_EQ(groups[i]->position.xy(), (centre + Vec2{20.0f * (i % 3 - 1), 20.0f * (1 - i / 3)}));
      EXPECT_EQ(groups[i]->Get<BoxCollider>()->enabled(), i != 4);
    }
    EXPECT_EQ(scene().camera().position.xy(), centre);
  }
}

TEST_F(AutoSave, ABattleGoesOnWhereItWasSaved) {
  EnterBattle(row::kFirstClass, area_id::kSluice);
  // With the routines stopped, the values change only through the steps and assignments below, so
  // the state taken before the save is also the one saved.
  manager().StopAll();
  StepToLevel(40);
  DB::Game_DeathTime = 1201;
  DB::Game_DeathMonsterNum = 77;
  DB::AllyUnitGlobal_ManaStock = 12;
  // A new battle resets this to 0, so a 1 after the restart can only have come from the save.
  Manager::IsRewardAdShow = 1;
  Mage::Unit_Hp = 50;
  Do("learn 17");
  // Runs once before the restart and once after it, reading the live values each time, so a field
  // that is not restored shows up as a difference in the two JSON objects.
  const auto state = [&] {
    nlohmann::json values;
    for (const char* name : {"Game_AreaID", "Game_DeathMonsterNum", "AllyUnitGlobal_ManaStock", "IsRewardAdShow",
                             "List_AllyAbilityLearn", "List_UnitEnemyDistribution", "List_UnitEnemySpecialDistribution",
                             "EnemyLevelNum", "EnemyCreateDelay", "UnitEnemy22Num", "VoidZoneNumMax",
                             "Kill_RewardPointInc", "EnemyUnitVar_HpMaxRatioU", "EnemyUnitVar_DefenseBreakRatio"}) {
      values[name] = Get(name);
    }
    values["levels"] = manager().UnitEnemyLevelNum.members;
    values["caps"] = manager().UnitEnemyMaxNum.members;
    values["entries"] = manager().UnitEnemyNum.members;
    return values;
  };
  const nlohmann::json saved = state();
  const float life = Mage::Unit_Hp;
  manager().StartAutoSave();
  // Checked by index because the round trip below would still pass if writing and reading both
  // moved to other positions.
  EXPECT_EQ(DB::Array_Int_AutoSaveGame[32], Manager::UnitEnemy22Num);
  EXPECT_EQ(DB::Array_Int_AutoSaveGame[76], manager().UnitEnemyMaxNum[26]);
  EXPECT_EQ(DB::Array_Int_AutoSaveGame[102], manager().UnitEnemyLevelNum[12]);

  Restart();
  Do("menu");
  Do("press Obj_ButtonAutoSave_IN");
  Do("until StartStopGame true");
  EXPECT_EQ(state(), saved);
  EXPECT_NEAR(Mage::Unit_Hp, life, 2);
  EXPECT_EQ(Get("Text_Time"), "20:01");
  EXPECT_EQ(Enemies(), 0);

  Run(2);
  EXPECT_GT(Enemies(), 0);
  EXPECT_EQ(manager().EnemyLevelNum, 40);
  EXPECT_EQ(manager().List_ApplyUnitEnemyDistribution, DB::List_UnitEnemyDistribution);
  // Which spawners run is not part of the saved values, so the resumed battle has to work it out
  // from the level: at 40 the zones have taken over.
  EXPECT_TRUE(manager().IsRunning(&Manager::Create_UnitEnemyVoidZone));
  EXPECT_FALSE(manager().IsRunning(&Manager::Create_UnitEnemyVoid));
}

}  // namespace
}  // namespace spelltide
