// A new player's first battles, by stick and taps alone. How many it takes to win a class depends on the tables, which
// is why this is not a script.
#include <fmt/format.h>

#include <set>

#include "battle/battle_manager.h"
#include "driver/bot.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

class FirstEvening : public GameTest {
 protected:
  // Plays for the journal's goal, which the table holds in minutes, then lets go of the stick. The
  // bot goes on taking choices, since an open one would hold up the end.
  void FightAndDieTwice() {
    Do("battle 91 1");
    Do(fmt::format("autoplay {}", DB::Dictionary_Explain.Int(1, col::kJournalGoalB) * 60));
    Bot bot(game());
    game().RunUntil("the tide to take a mage who stands still", 1800, [&] {
      bot.TakeChoice();
      return !C_Battle_Manager::Battle_IsPlay;
    });
    EXPECT_EQ(Get("IsRewardAdShow"), 1) << "the first death revives";
    // The test keeps its own tally of best time and practice, to compare with what the menu shows
    // later.
    best_seconds = std::max(best_seconds, RoundToInt(DB::Game_DeathTime));
    practice += Get("RewardPoint_Practice").get<int>();
  }

  // Goes through the screens after a battle, one press per half second, until the scene changes or
  // 200 tries are used up.
  void PassEveryScreen() {
    int won = 0;
    for (int tries = 0; tries < 200 && Get("scene") == "C_BattleField"; ++tries, Run(0.5f)) {
      // Read again on each pass, because the value is out of reach once the battle scene is gone.
      // The last one read is added to the points once, after the loop.
      won = Get("RewardPoint");
      for (const char* screen : kScreens) {
        if (Get(screen) == true) seen.insert(screen);
      }
      // The chain stops at the first button that can be pressed.
      Try("press Obj_FieldJournal") || Try("press Obj_ButtonEnd") || Try("press Obj_Button_RewardClass");
    }
    points += won;
    Do("menu");
  }

  void ExpectTheMenuToShowItAll(int class_won) {
    EXPECT_EQ(Get("Game_Point"), points);
    EXPECT_EQ(Get("Text_Point"), fmt::format("P {}", points));

    Try("press Obj_ButtonFieldArea_OUT") || Try("press Obj_ButtonFieldClass_IN");  // a battle leaves the areas open
    // Practice was earned with class 91, so that class has to be selected before its percentage is
    // read.
    if (Get("SelectClassID") != 91) Do("press Obj_FieldClass/91");
    EXPECT_TRUE(Get("Text_ClassPractice").get<std::string>().ends_with(fmt::format(" {}%", practice)));
    Do(fmt::format("press Obj_FieldClass/{}", class_won));
    EXPECT_EQ(Get("SelectClassID"), class_won);

    Do("press Obj_ButtonFieldArea_IN");
    Try("press Obj_ButtonAreaMoveL");
    // A best time of 754 seconds reads "12 : 34".
    EXPECT_EQ(Get("Text_AreaBestScore"), fmt::format("{:02} : {:02}", best_seconds / 60, best_seconds % 60));
    Do("press Obj_ButtonAreaMoveR");
    EXPECT_EQ(Get("Text_AreaName"), DB::Dictionary_Explain.Text(2, col::kAreaName));
  }

  static constexpr const char* kScreens[] = {"Obj_FieldJournal", "Obj_FieldDeath", "Obj_FieldScienceClass",
                                             "Obj_FieldRewardClass", "Obj_FieldPracticeClass"};
  std::set<std::string> seen;
  int points = 0, practice = 0, best_seconds = 0;
};

TEST_F(FirstEvening, WhatIsWonIsInTheMenuAndOutlastsARestart) {
  Do("menu");
  points = DB::Game_Point;
  ASSERT_EQ(DB::Game_AreaMaxNum, 1);
  // Which screens come up differs from battle to battle, so it plays on until each has been seen,
  // with six battles as the limit.
  for (int battles = 0; battles < 6 && seen.size() < std::size(kScreens); ++battles) {
    FightAndDieTwice();
    PassEveryScreen();
  }
  ASSERT_EQ(seen.size(), std::size(kScreens));

  const int class_won = DB::List_AbilityClassObtain.back();
  ExpectTheMenuToShowItAll(class_won);
  // The data directory stays the same, so the second look at the menu must find its values in the
  // save files.
  Restart();
  Do("menu");
  ExpectTheMenuToShowItAll(class_won);
}

}  // namespace
}  // namespace spelltide
