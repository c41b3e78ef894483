/*
 * Checks how the difficulty grows with each step and where, when and how many enemies appear.
 * Difficulty tests either let the clock run or jump ahead with StepToLevel; spawner tests start
 * one routine by itself and watch the enemy count. Waiting times are in real seconds, so at a
 * scale of 10 three seconds stand for half a minute of battle. The pool of 601 ordinary enemies is
 * shared by the spawners and is what limits them.
 */
#include "battle/areas.h"
#include "battle_test.h"
#include "sound_controls/joystick.h"

namespace spelltide {
namespace {

using Difficulty = BattleTest;

class Spawners : public BattleTest {
 protected:
  // One round of the regular spawner.
  Vec2 SpawnOne() {
    // Start already places the first enemy before it returns, so stopping right after it leaves
    // exactly one round. StopAll ends the manager's other routines too. The result is the enemy's
    // place as seen from the mage.
    manager().Start(&Manager::Create_UnitEnemy);
    manager().StopAll();
    return NewestEnemy().position.xy() - mage().position.xy();
  }
};

TEST_F(Difficulty, StepsEveryHalfMinuteAndSavesEverySecondStep) {
  EnterBattle(91, area_id::kGarden);
  Do("invincible on");
  // An endless cost keeps level-ups from stopping the time during the measurement.
  DB::AllyUnitGlobal_ManaCost = kNoLimit;
  EXPECT_NEAR(SecondsUntil([] { return Enemies() > 0; }, 2), 1.25f, 0.05f);
  EXPECT_EQ(manager().EnemyLevelNum, 1);
  EXPECT_FLOAT_EQ(DB::EnemyUnitVar_HpMaxRatioU, 10.5f);
  EXPECT_FLOAT_EQ(DB::EnemyUnitVar_AttackRatioU, 4.3f);
  EXPECT_FLOAT_EQ(DB::EnemyUnitVar_MoveSpeedRatioU, 4.2f);
  EXPECT_EQ(DB::Array_Int_AutoSaveGame[0], 0);

  const auto saved_level = [] { return DB::Array_Int_AutoSaveGame[6]; };
  manager().Stop(&Manager::Create_UnitEnemy);
  Time::scale = 10;
  // At ten times speed the second step comes after 3 seconds, and the next save 6 seconds later
  // already holds level 4: level 3 is passed over.
  EXPECT_NEAR(SecondsUntil([&] { return saved_level() == 2; }, 4), 3, 0.05f);
  EXPECT_NEAR(SecondsUntil([&] { return saved_level() != 2; }, 7), 6, 0.05f);
  EXPECT_EQ(saved_level(), 4);
}

TEST_F(Difficulty, GrowsToItsLimits) {
  EnterEmptyField(area_id::kCrucible);
  // Caps are fixed before the first step so that the final counts are exact: 5 ends with 6 entries
  // in the mix and 10 with 12.
  manager().UnitEnemyMaxNum[13] = 5;
  manager().UnitEnemyMaxNum[unit_id::kNightwing] = 10;
  StepToLevel(1);
  EXPECT_EQ(Manager::Time_EnemyManaObtainRatio, 0);
  StepToLevel(10);
  EXPECT_FLOAT_EQ(DB::EnemyUnitVar_DefenseBreakRatio, 1);
  StepToLevel(13);
  // The value starts to fall after step 10 and has lost 0.009 by step 13. At step 240 it rests on
  // its floor of 0.5.
  EXPECT_FLOAT_EQ(DB::EnemyUnitVar_DefenseBreakRatio, 0.991f);
  EXPECT_GT(manager().EnemyCreateDelay, 0.02f);
  StepToLevel(14);
  // Exactly 0.02, because the delay is held at that floor. The Crucible gets there at step 14, the
  // Fields only at step 93.
  EXPECT_EQ(manager().EnemyCreateDelay, 0.02f);

  StepToLevel(240);
  EXPECT_EQ(DB::EnemyUnitVar_DefenseBreakRatio, 0.5f);
  EXPECT_EQ(DB::EnemyUnitVar_MoveSpeedRatioU, 25);
  EXPECT_EQ(Manager::Time_EnemyManaObtainRatio, 400);
  EXPECT_EQ(manager().Time_RewardPointInc, 0);
  EXPECT_NEAR(Manager::Kill_RewardPointInc, 0.001f, 1e-6f);
  EXPECT_EQ(manager().VoidZoneNumMax, 6);
  EXPECT_FLOAT_EQ(Manager::VoidZoneTimeBonus, 0.64f);

  const std::vector<int>& mix = manager().List_ApplyUnitEnemyDistribution;
  EXPECT_EQ(std::ranges::count(mix, 13), 6);
  EXPECT_EQ(std::ranges::count(mix, unit_id::kNightwing), 12);
  // The colossus belongs to the special spawner's list and must not leak into the regular mix.
  EXPECT_FALSE(Contains(mix, unit_id::kColossus));
  EXPECT_TRUE(Contains(manager().List_ApplyUnitEnemySpecialDistribution, unit_id::kColossus));
}

TEST_F(Difficulty, TheFieldsReachTheQuickestSpawningAtTheNinetyThirdStep) {
  EnterEmptyField(area_id::kFields);
  StepToLevel(92);
  EXPECT_GT(manager().EnemyCreateDelay, 0.02f);
  EXPECT_EQ(manager().EnemyCreateDelay_Dec, 0.001f);
  StepToLevel(93);
  EXPECT_EQ(manager().EnemyCreateDelay, 0.02f);
}

TEST_F(Spawners, EnemiesComeFromOutOfSightAndFromWhereTheMageHeads) {
  EnterEmptyField();
  // Away from the origin, so a spawner that ignored the mage's position would fail.
  mage().position = {100, -50, kFieldDepth};
  const struct {
    Vec2 stick;
    float left, right, above, below;
  } cases[] = {{{0, 0}, 0.3f, 0.3f, 0.2f, 0.2f}, {{-1, 0}, 0.6f, 0, 0.2f, 0.2f}, {{0, -1}, 0.15f, 0.15f, 0, 0.7f}};
  // The four shares add up to 1 in each case. Heading left moves the right edge's 0.3 to the left;
  // heading down moves the upper 0.2 and half of each side's 0.3 below, which makes 0.7.
  for (const auto& expected : cases) {
    V_JoyStickController::_moveVector = expected.stick;
    // Three cases make 300 enemies, below the 321 at which the regular spawner stops. With more
    // rounds than that, NewestEnemy would return an old one.
    constexpr int kRounds = 100;
    float left = 0, right = 0, above = 0, below = 0;
    for (int i = 0; i < kRounds; ++i) {
      const Vec2 at = SpawnOne();
      const bool beside = std::abs(at.x) > 4.75f, beyond = std::abs(at.y) > 7.6f;  // it has taken its first step
      ASSERT_TRUE(beside || beyond);
      // A corner could have come from either edge.
      if (beside != beyond) (beside ? (at.x < 0 ? left : right) : (at.y > 0 ? above : below)) += 1.0f / kRounds;
    }
    for (const auto& [share, odds] :
         {std::pair{left, expected.left}, {right, expected.right}, {above, expected.above}, {below, expected.below}}) {
      // A share of 0.3 over 100 rounds scatters by about 0.05, so 0.17 leaves more than three
      // times that.
      EXPECT_NEAR(share, odds, odds == 0 ? 0.03f : 0.17f) << expected.stick.x << ", " << expected.stick.y;
    }
  }
}

TEST_F(Spawners, LeaveRoomForMinionsWhichStopShortOfAnEmptyPool) {
  EnterEmptyField();
  for (int i = 0; i < 400; ++i) SpawnOne();
  // The regular spawner stops with 280 places free, at 321 enemies. Of the 400 minions asked for,
  // 260 still fit before their own limit of 20; the direct placements then use up those, and the
  // next one gets a null pointer.
  EXPECT_EQ(Manager::List_BattleUnitEnemy_Empty.size(), 280);
  manager().Create_UnitEnemy_Minion(14, 400, {2, 3});
  EXPECT_EQ(Manager::List_BattleUnitEnemy_Empty.size(), 20);
  EXPECT_LT(Length(NewestEnemy().position.xy() - Vec2{2, 3}), 0.25f);  // it has taken its first step
  for (int i = 0; i < 20; ++i) ASSERT_NE(manager().PlaceEnemy(unit_id::kMite, {5, 5}), nullptr);
  EXPECT_EQ(manager().PlaceEnemy(unit_id::kMite, {5, 5}), nullptr);
  EXPECT_EQ(Enemies(), 601);
}

TEST_F(Spawners, AColossusComesAloneAndThenInABurst) {
  EnterEmptyField();
  Do("invincible on");
  manager().List_ApplyUnitEnemySpecialDistribution = {unit_id::kColossus};
  manager().Start(&Manager::Create_UnitEnemySpecial);
  // A draw comes after 8 to 14 seconds. The first brings one colossus, the second a burst whose
  // members are 0.1 seconds apart.
  EXPECT_NEAR(SecondsUntil([] { return Enemies() == 1; }, 15), 11, 3.05f);
  EXPECT_NEAR(SecondsUntil([] { return Enemies() == 2; }, 15), 11, 3.05f);
  EXPECT_NEAR(SecondsUntil([] { return Enemies() == 3; }, 1), 0.1f, 0.02f);
}

TEST_F(Spawners, TheUnblinkingComesOnTheFourthDrawAndOnlyOneAtATime) {
  EnterEmptyField();
  Do("invincible on");
  manager().List_ApplyUnitEnemySpecialDistribution = {unit_id::kUnblinking};
  manager().Start(&Manager::Create_UnitEnemySpecial);
  Time::scale = 10;
  // Four draws of about 11 seconds make 44, or 4.4 at this speed. The eight seconds that follow
  // cover at least four more draws, and still no second one may come.
  EXPECT_NEAR(SecondsUntil([] { return Enemies() == 1; }, 6), 4.4f, 1.25f);
  const Object* first = &NewestEnemy();
  Run(8);
  EXPECT_EQ(Enemies(), 1);
  EXPECT_TRUE(IsAlive(first)) << "it appears inside the outer walls";
}

TEST_F(Spawners, WallsTakeThoseLeftBehindWithoutReward) {
  EnterEmptyField();
  const Object* shade = manager().PlaceEnemy(unit_id::kShade, {-6, 0});
  const Object* bastion = manager().PlaceEnemy(unit_id::kBastion, {-6, 3});
  const auto walk_to = [&](float x) {
    // The mage walks in small strides with a frame between them, so the walls and enemies move
    // along as in play; a single jump would pass over that.
    for (; mage().position.x < x; mage().Move({0.2f, 0})) RunFrames(1);
  };
  walk_to(4);
  EXPECT_TRUE(IsAlive(shade));
  walk_to(14);
  EXPECT_FALSE(IsAlive(shade));
  EXPECT_TRUE(IsAlive(bastion));
  walk_to(30);
  Run(1);
  // Farther on the bastion is taken as well. The full pool shows that both went back, and the kill
  // count that neither was paid for.
  EXPECT_EQ(Manager::List_BattleUnitEnemy_Empty.size(), 601);
  EXPECT_EQ(DB::Game_DeathMonsterNum, 0);
}

}  // namespace
}  // namespace spelltide
