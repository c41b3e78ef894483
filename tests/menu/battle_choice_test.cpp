/*
 * Walks the path from choosing a class to choosing an area and starting a battle, by pressing the
 * menu's buttons by name. Most setups write progress straight into DB and then reenter, since the
 * menu is built from the saved progress. The results are read back from DB, from the menu's fields
 * and from which buttons can be pressed. Some tests also restart the game to see what was really
 * saved.
 */
#include <gmock/gmock.h>

#include "menu/menu_fixture.h"

namespace spelltide {
namespace {

using testing::HasSubstr;

class BattleChoice : public MenuTest {
 protected:
  void SetUp() override { Enter(); }
  void OpenAreas() { Press({"Obj_ButtonFieldClass_IN", "Obj_FieldClass/91", "Obj_ButtonFieldArea_IN"}); }
  // Completing entry 5 opens area 6, the special one. Its start button brings up the fee sheet
  // instead of starting the battle.
  void StandAtTheSpecialArea(int points) {
    CompleteJournal(5);
    DB::Game_AreaID = 6;
    DB::Game_Point = points;
    Reenter();
    OpenAreas();
    Press({"Obj_ButtonAreaStart"});
  }
};

TEST_F(BattleChoice, TheAreasOpenOnlyWhileAnObtainedClassIsSelected) {
  Press({"Obj_ButtonFieldClass_IN"});
  EXPECT_FALSE(CanPress("Obj_ButtonFieldArea_IN"));
  EXPECT_FALSE(CanPress("Obj_FieldClass/92"));
  Press({"Obj_FieldClass/91"});
  EXPECT_TRUE(CanPress("Obj_ButtonFieldArea_IN"));
  // A second tap on the selected class clears the selection, and the way to the areas closes
  // again.
  Press({"Obj_FieldClass/91"});
  EXPECT_FALSE(CanPress("Obj_ButtonFieldArea_IN"));
  Press({"Obj_FieldClass/91", "Obj_ButtonFieldClass_OUT"});
  EXPECT_EQ(menu().SelectClassID, 0);
}

TEST_F(BattleChoice, PracticeOf100StartsTheMasteredForm) {
  // Practice slot 0 belongs to class 91. At 99 the battle starts with 91 itself, at 100 with 121,
  // and the effect text must already name the same form.
  for (const auto& [practice, form] : {std::pair{99, 91}, {100, 121}}) {
    DB::Array_AbilityClassPractice[0] = practice;
    DB::Game_BattleClassID = 0;
    Reenter();
    OpenAreas();
    EXPECT_THAT(menu().Text_ClassEffect->text, HasSubstr(DB::Dictionary_Ability.Text(form, col::kLines[1])));
    Press({"Obj_ButtonAreaStart"});
    EXPECT_EQ(DB::Game_BattleClassID, form);
    EXPECT_EQ(DB::List_AllyAbilityLearn.at(0), form);
  }
}

TEST_F(BattleChoice, AfterABattleTheMenuOpensOnceAtTheLastChoice) {
  DB::Game_IsStartBattle = true;
  DB::Game_BattleClassID = 121;
  Reenter();
  // The mastered form 121 is traced back to its class 91, the one that has a button.
  EXPECT_EQ(menu().SelectClassID, 91);
  EXPECT_TRUE(CanPress("Obj_ButtonAreaStart"));
  // The first opening has used up the flag, so this one stops at the main menu.
  Reenter();
  EXPECT_TRUE(CanPress("Obj_ButtonFieldClass_IN"));
}

TEST_F(BattleChoice, StartingWithNoClassGoesBackToTheClasses) {
  DB::Game_IsStartBattle = true;
  DB::Game_BattleClassID = 7;  // not a class
  Reenter();
  Press({"Obj_ButtonAreaStart"});
  EXPECT_THAT(DB::List_AllyAbilityLearn, testing::IsEmpty());
  EXPECT_TRUE(CanPress("Obj_FieldClass/91"));
}

TEST_F(BattleChoice, TheHighestJournalEntryReachedBoundsTheAreas) {
  CompleteJournal(5);
  Reenter();
  OpenAreas();
  EXPECT_FALSE(CanPress("Obj_ButtonAreaMoveL"));
  // Five moves lead from area 1 to area 6; the others find the button blocked, which TryPress
  // allows.
  for (int moves = 0; moves < 10; ++moves) game().TryPress("Obj_ButtonAreaMoveR");
  EXPECT_EQ(DB::Game_AreaID, 6);
}

TEST_F(BattleChoice, TheRecordFillsTheGoalBars) {
  const int goal = DB::Dictionary_Explain.Int(1, col::kAreaResults[2]);
  const int far_goal = DB::Dictionary_Explain.Int(1, col::kAreaResults[3]);
  const struct {
    int best;
    float first_bar, second_bar;
    int green_marks;
  } cases[] = {{0, 0, 0, 0}, {goal / 2, 0.5f, 0, 1}, {(goal + far_goal) / 2, 1, 0.5f, 2}, {6023, 1, 1, 3}};
  for (const auto& [best, first_bar, second_bar, green_marks] : cases) {
    DB::Array_AreaBestScoreNum[1] = best;
    menu().Area_Information(1);
    EXPECT_NEAR(menu().Img_AreaProgressBar_A->fill_amount, first_bar, 0.01f) << best;
    EXPECT_NEAR(menu().Img_AreaProgressBar_B->fill_amount, second_bar, 0.01f) << best;
    EXPECT_EQ(std::ranges::count_if(menu().Text_AreaProgressBar, [](Text* mark) { return mark->color.g == 1; }),
              green_marks);
  }
  // The last case left 6023 seconds, shown as 100 minutes and 23 seconds.
  EXPECT_EQ(menu().Text_AreaBestScore->text, "100 : 23");
}

TEST_F(BattleChoice, TheSpecialAreaNeedsItsWholeFee) {
  StandAtTheSpecialArea(999);
  EXPECT_TRUE(menu().Obj_FieldAreaSpecialSheet->live());
  EXPECT_FALSE(CanPress("Obj_ButtonFieldAreaSpecialSheet_Start"));
}

TEST_F(BattleChoice, ASecondTapDuringTheFadeStartsAndPaysNothingTwice) {
  StandAtTheSpecialArea(2000);
  Press({"Obj_ButtonFieldAreaSpecialSheet_Start"});
  const std::vector<int> learned = DB::List_AllyAbilityLearn;
  EXPECT_EQ(Do("buttons").size(), 0);
  // Calls the handler directly, since no button can be pressed during the fade; the handler has to
  // refuse by itself.
  menu().Button_AreaSpecialSheet_Start();
  Do("back");
  EXPECT_TRUE(menu().Obj_FieldArea->live());
  EXPECT_EQ(DB::List_AllyAbilityLearn, learned);

  Restart();
  Do("menu");
  // One fee of 1000 was taken from 2000 and saved; a second would have left 0.
  EXPECT_EQ(DB::Game_Point, 1000);
}

TEST_F(BattleChoice, TheBackKeyTakesTheFeeSheetAwayWithItsArea) {
  StandAtTheSpecialArea(1000);
  Do("back");
  EXPECT_FALSE(menu().Obj_FieldAreaSpecialSheet->live());
  EXPECT_TRUE(CanPress("Obj_ButtonFieldArea_IN"));
}

TEST_F(BattleChoice, AnAutosavedBattleIsContinuedInItsOwnAreaOrDiscarded) {
  CompleteJournal(1);
  Reenter();
  Do("battle 91 2");
  Do("invincible on");
  Do("autoplay 65");
  // The ordinary save now names area 1 while the autosaved battle is in area 2, so the check after
  // the restart tells which one was used.
  DB::Game_AreaID = 1;
  Find<Z_GPGSManager>().SaveLocalData();

  Restart();
  Do("menu");
  Press({"Obj_ButtonAutoSave_IN"});
  EXPECT_TRUE(DB::Game_IsLoadAutoSave);
  EXPECT_EQ(DB::Game_AreaID, 2);

  // The autosave is still on offer after being loaded once; turning it down is what removes it for
  // later starts.
  Restart();
  Do("menu");
  Press({"Obj_ButtonAutoSave_OUT"});
  Restart();
  Do("menu");
  EXPECT_FALSE(menu().Obj_FieldAutoSave->live());
}

}  // namespace
}  // namespace spelltide
