/*
 * Runs each area's weather routine by itself and compares the tint laid over the field at chosen
 * moments. Begin starts the routine for any area, whichever field was entered, and WeatherNum
 * counts the steps of the night. The last two tests cover weather that does more than tint: rain
 * objects from a pool, and a stampede that swaps the enemy mix for a while.
 */
#include "battle/areas.h"
#include "battle_test.h"

namespace spelltide {
namespace {

class Weather : public BattleTest {
 protected:
  void Begin(int area) {
    // Stopping first keeps the entered area's own weather from painting over the one under test.
    // The count is cleared because a night goes on from it.
    manager().StopAll();
    manager().WeatherNum = 0;
    manager().Start(&Manager::Play_Weather_Area, area);
  }

  void ExpectTint(Color expected) {
    const Color tint = manager().SpriteRenderer_Weather->color;
    for (const auto part : {&Color::r, &Color::g, &Color::b, &Color::a}) EXPECT_NEAR(tint.*part, expected.*part, 1e-4f);
  }

  // One step a frame.
  void RunNightSteps(int steps) {
    // At this speed one frame is long enough for the wait between two steps, so counting frames
    // counts steps.
    Time::scale = 13;
    RunFrames(steps);
  }
};

TEST_F(Weather, NightFallsOnTheFieldsAndStays) {
  EnterEmptyField();
  Begin(area_id::kFields);
  RunNightSteps(2000);
  ExpectTint(Color::Bytes(100, 30, 0, 0.4f));
  RunNightSteps(2000);
  ExpectTint(Color::Bytes(0, 0, 50, 0.5f));
  RunNightSteps(4010);
  ExpectTint(Black(0.58f));
  // Of the 8010 steps run, the last ones no longer count: the night has stopped at its darkest.
  EXPECT_EQ(manager().WeatherNum, 8001);
}

TEST_F(Weather, AContinuedNightCatchesUpAfterDusk) {
  EnterEmptyField();
  const std::pair<int, Color> cases[] = {{3000, Color::Bytes(0, 0, 37.5f, 0.52f)}, {7000, Black(0.58f)}};
  for (const auto& [saved, tint] : cases) {
    Begin(area_id::kFields);
    // Set after Begin, which clears it. From 3000 the 2000 steps of dusk lead to 5000, a quarter
    // of the way from step 4000 to 8000: blue has gone from 50 to 37.5 and alpha from 0.5 to 0.52.
    // From 7000 the night is already over its last step.
    manager().WeatherNum = saved;
    RunNightSteps(2001);
    ExpectTint(tint);
  }
}

TEST_F(Weather, TintsSwellAndEbb) {
  EnterEmptyField();
  const struct {
    int area;
    float at_peak, at_ebb;  // seconds
    Color peak, ebb;
  } cases[] = {
      {area_id::kWaste, 2.7f, 5.5f, Color::Bytes(120, 90, 0, 0.08f), Black(0.14f)},
      {area_id::kGarden, 6, 15, Color::Bytes(0, 75, 75, 0.3f), Color::Bytes(0, -25, 0, 0)},
      {area_id::kCrucible, 7, 17, Color::Bytes(60, 36, 0, 0.198f), Black(0)},
      {area_id::kArchive, 0.62f, 1.35f, {0.325f, 0.39f, 0.39f, 0.13f}, Black(0)},
      {area_id::kSluice, 2, 5.2f, {0.05f, 0.15f, 0.1f, 0.045f}, {0.05f, 0.15f, 0.1f, 0}},
  };
  for (const auto& cycle : cases) {
    SCOPED_TRACE(cycle.area);
    Begin(cycle.area);
    Run(cycle.at_peak);
    ExpectTint(cycle.peak);
    // Both times count from the start of the cycle, so only the difference is run here.
    Run(cycle.at_ebb - cycle.at_peak);
    ExpectTint(cycle.ebb);
  }
}

TEST_F(Weather, ThundercragFlashesAtOnceAndItsRainComesBack) {
  EnterEmptyField();
  Begin(area_id::kThundercrag);
  EXPECT_NEAR(manager().SpriteRenderer_Weather->color.a, 0.4f, 0.1f);
  Run(5);
  ExpectTint(Black(0));
  // About eight of the 32 rain objects are out at a time. With the routines stopped no new ones
  // leave, and within a second the rest have come back by themselves.
  EXPECT_NEAR(Manager::List_WeatherObj_Empty.size(), 24, 2);
  manager().StopAll();
  Run(1);
  EXPECT_EQ(Manager::List_WeatherObj_Empty.size(), 32);
}

TEST_F(Weather, AStampedeBringsRunnersAndThenPutsEverythingBack) {
  EnterEmptyField(area_id::kSteppe);
  DB::List_UnitEnemyDistribution = {11, 12, 13};  // too short to have any entry past the opening ones
  manager().EnemyCreateDelay = 0.05f;
  Begin(area_id::kSteppe);
  EXPECT_NEAR(SecondsUntil([&] { return manager().IsRushON; }, 56), 44, 11.1f);
  Run(0.3f);
  const std::vector<int> runners = manager().List_ApplyUnitEnemyDistribution;
  EXPECT_NEAR(runners.size(), 6, 1);
  EXPECT_EQ(Distinct(runners), std::vector{unit_id::kNightwing});
  EXPECT_EQ(manager().EnemyCreateDelay, 0.02f);
  manager().LevelStep();
  // A difficulty step during the stampede must not bring the usual mix back early.
  EXPECT_EQ(manager().List_ApplyUnitEnemyDistribution, runners);

  EXPECT_NEAR(SecondsUntil([&] { return !manager().IsRushON; }, 11), 8.4f, 1.6f);
  // The mix is put back from the list in DB, so it returns to the three entries set above, and the
  // delay to its earlier 0.05.
  EXPECT_EQ(manager().List_ApplyUnitEnemyDistribution, DB::List_UnitEnemyDistribution);
  EXPECT_EQ(manager().EnemyCreateDelay, 0.05f);

  // A mix as short as that is drawn from whole.
  DB::List_UnitEnemyDistribution = {unit_id::kScarab, unit_id::kScarab};
  ASSERT_GE(SecondsUntil([&] { return manager().IsRushON; }, 56), 0);
  Run(0.3f);
  EXPECT_EQ(Distinct(manager().List_ApplyUnitEnemyDistribution), std::vector{unit_id::kScarab});
}

}  // namespace
}  // namespace spelltide
