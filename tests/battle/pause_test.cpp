/*
 * Drives the pause screen with button presses, the back key and the background event, and watches
 * Time::scale, the overlay and the clock. Leaving the pause starts a fade, and the time runs again
 * only when that is over. Run and SecondsUntil go on counting while the scale is 0, which is what
 * lets these tests wait through a pause.
 */
#include "abilities/ability_manager.h"
#include "battle_test.h"

namespace spelltide {
namespace {

using Pause = BattleTest;

TEST_F(Pause, HoldsTheClockUntilItsOverlayHasFaded) {
  EnterBattle();
  // This is 99:59, so one tick makes 6000 seconds and the minutes need a third digit.
  DB::Game_DeathTime = 5999;
  Run(1.1f);
  EXPECT_EQ(Get("Text_Time"), "100:00");
  EXPECT_FLOAT_EQ(manager().Time_RewardPoint, 0.03f);

  Do("press Obj_ButtonStopGamePlay");
  EXPECT_EQ(Get("Text_Stop_Time"), DB::Label(col::kBattleInterface, 2) + " 100:00");
  Run(2);
  // Changed during the pause, so the scale on resuming must be worked out afresh: 1 + 25 / 100 =
  // 1.25.
  DB::AllyUnitVar_TimeSpeedRatio = 25;
  Do("press Obj_ButtonStopExit");
  Do("background");
  EXPECT_EQ(Get("Obj_FieldStop"), false) << "no pause opens while the last one fades";
  EXPECT_NEAR(SecondsUntil([] { return Time::scale > 0; }, 2), 1.1f, 0.1f);
  EXPECT_EQ(Time::scale, 1.25f);
  EXPECT_EQ(Get("Text_Time"), "100:00");

  Do("background");
  EXPECT_EQ(Get("Obj_FieldStop"), true);
}

TEST_F(Pause, TheClockShowsAtLeastTwoDigitsOfEach) {
  EnterBattle();
  Do("invincible on");
  // No level-up can come up and stop the clock being watched.
  DB::AllyUnitGlobal_ManaCost = kNoLimit;
  for (const auto& [before, shown] : {std::pair{58, "00:59"}, {60, "01:01"}, {5999, "100:00"}}) {
    DB::Game_DeathTime = before;
    Do(std::string("until Text_Time \"") + shown + "\" 2");
  }
}

TEST_F(Pause, TheBackKeyClosesTheTopmostThing) {
  EnterEmptyField();
  Do("back");
  // Each pair holds the button that opens a screen over the pause and one found only inside it.
  // Back must close that screen and leave the pause standing.
  const std::pair<std::string, std::string> screens[] = {{"Obj_ButtonGameExit_IN", "Obj_ButtonGameExit_ON"},
                                                         {"Obj_Button_AbilityShow_IN", "Obj_ButtonAbilityShow_OUT"},
                                                         {"Obj_Button_ArtifactShow_IN", "ArtifactShow_OUT"}};
  for (const auto& [opener, inside] : screens) {
    Do("press " + opener);
    EXPECT_NE(Do("buttons").dump().find(inside), std::string::npos) << opener;
    Do("back");
    EXPECT_EQ(Do("buttons").dump().find(inside), std::string::npos) << opener;
    EXPECT_EQ(Get("Obj_FieldStop"), true);
    EXPECT_EQ(Time::scale, 0);
  }
  Do("back");
  Do("until time_scale 1 2");
}

TEST_F(Pause, LeavesAnOpenChoiceHoldingTheTime) {
  EnterEmptyField();
  // The mana opens an ability choice, which holds the time on its own account, so leaving the
  // pause may not set the scale back.
  Find<V_Ability_Manager>().ManaGain(100);
  Do("back");
  Do("press Obj_ButtonStopExit");
  Run(2);
  EXPECT_EQ(Time::scale, 0);
  EXPECT_FALSE(manager().IsStopGame);
}

TEST_F(Pause, AFadeCutShortByARevivalCannotLiftTheNextPause) {
  EnterEmptyField();
  Do("back");
  // The second back starts the fade and the next call cuts it short. Two seconds in the new pause
  // outlast the 1.1 seconds of a fade, so a leftover one would show.
  Do("back");
  manager().Instant_StopExit();
  Do("back");
  Run(2);
  EXPECT_EQ(Get("Obj_FieldStop"), true);
  EXPECT_EQ(Time::scale, 0);
}

TEST_F(Pause, GivingUpEndsTheBattleWithNoRisingOrRevival) {
  EnterBattle();
  DB::AllyUnitVar_AriseRatio = 50;
  Do("back");
  Do("press Obj_ButtonStopGiveUp");
  Do("until Battle_IsPlay false 10");
  Run(2);
  Do("back");
  EXPECT_EQ(Get("Obj_FieldStop"), false);
  EXPECT_FALSE(manager().IsRunning(&Manager::Create_UnitEnemy));
}

}  // namespace
}  // namespace spelltide
