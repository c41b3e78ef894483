/*
 * Ends battles with chosen times, kills and coins and follows the screens after them: journal
 * pages, the ending's sheets, the result, then science and classes. End_Battle works out the
 * rewards, and the buttons lead from page to page. Pages become pressable only after a while, so
 * the helpers poll for a button before pressing it. Tests on saving restart the game midway and
 * compare the totals in DB.
 */
#include <fmt/format.h>

#include "battle/battle_manager.h"
#include "battle/rewards.h"
#include "sound_controls/sound_manager.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using nlohmann::json;

constexpr int kSurvivalEntry = 1, kKillEntry = row::kFirstKillJournal;  // the first area's

int Cell(int row, col::Name column) { return DB::Dictionary_Explain.Int(row, column); }

class Results : public GameTest {
 protected:
  C_Battle_Manager& manager() { return Find<C_Battle_Manager>(); }

  // Ends the battle with nothing earned but `coins`, which are paid as they are.
  void End(float seconds, int kills = 0, int coins = 0) {
    // Time and kills go straight into the counters, so a long battle needs no playing.
    DB::Game_DeathTime = seconds;
    DB::Game_DeathMonsterNum = kills;
    manager().Time_RewardPoint = C_Battle_Manager::Kill_RewardPoint = 0;
    manager().Reward_ItemCellPoint = coins;
    manager().End_Battle();
  }

  void WaitFor(const std::string& button) {
    // Up to 100 tries of 0.1 seconds, so about ten seconds. FAIL leaves only this helper; the
    // calling test goes on and will report further errors.
    for (int tries = 0; tries < 100; ++tries, Run(0.1f)) {
      if (Contains(Do("buttons"), json(button))) return;
    }
    FAIL() << button << " never became pressable";
  }

  void Tap(const std::string& button) {
    WaitFor(button);
    Do("press " + button);
  }

  void LeaveResultScreen(int points, int practice = 0) {
    End(1, 0, points);
    // End_Battle works out its own practice, so the wanted value has to be set after it and before
    // the result screen is left.
    manager().RewardPoint_Practice = practice;
    Tap("Obj_ButtonEnd");
    WaitFor("Obj_Button_RewardClass");
  }

  void ExpectMenuNext() {
    Tap("Obj_Button_RewardClass");
    Run(0.6f);
    // The battle's manager being gone from the scene is the sign that the battle has been left.
    EXPECT_EQ(scene().root().Find<C_Battle_Manager>(), nullptr);
  }

  void Reopen() {
    Restart();
    Do("menu");
  }
};

TEST(Rewards, ScienceTapersAndPracticeIsCappedExceptAtTheEnding) {
  // The gain flattens: going from 1000 to 2000 points adds only 69. The values for 203 and 2000
  // points, 89 and 300, are used again in the tests below.
  for (const auto& [points, science] : {std::pair{0, 0}, {203, 89}, {500, 165}, {1000, 231}, {2000, 300}}) {
    EXPECT_EQ(SciencePoints(points), science) << points;
  }
  EXPECT_EQ(BattlePractice(100000), 40);
  EXPECT_EQ(EndingPractice(600), 45);
}

TEST_F(Results, PaysTimeKillsAndCoinsOnce) {
  EnterEmptyField();
  DB::Game_Point = 1000;
  DB::AllyUnitVar_PointBonusRatio = 10;
  manager().BounsPointRate = 100;
  manager().Time_RewardPoint = 30;
  C_Battle_Manager::Kill_RewardPoint = 12.5f;
  manager().Reward_ItemCellPoint = 25;
  // The 25 coins are paid as they are; the other 178 of the 203 come from the 30 for time and 12.5
  // for kills, raised by the rate and the bonus. The second call must add nothing, so 1000 becomes
  // 1203 and not 1406.
  manager().End_Battle();
  manager().End_Battle();

  EXPECT_EQ(DB::Game_Point, 1203);
  EXPECT_EQ(manager().RewardPoint_Practice, 4);
  EXPECT_TRUE(manager().Text_DeathPoint->text.ends_with(" +203"));
  EXPECT_TRUE(manager().Text_DeathCellPoint->text.ends_with(" 25"));

  const float stopped_at = DB::Game_DeathTime;
  Tap("Obj_ButtonEnd");
  // A second press while the screen is leaving must not be taken, or the science, 89 for 203
  // points, could be paid twice.
  EXPECT_FALSE(Try("press Obj_ButtonEnd"));
  Run(2);
  EXPECT_EQ(DB::Game_SciencePoint, 89);
  EXPECT_EQ(DB::Game_DeathTime, stopped_at);
}

TEST_F(Results, TheTitleAndTheRecordFollowTheTime) {
  // The threshold is an index into the area's list of result times, and the offset shifts it by
  // seconds. The case {2, -1} lasts one second less than the third time and draws a title from
  // rows 2 to 3; {2, 0} meets it exactly and draws from rows 4 to 6.
  const struct {
    int threshold, offset, first_row, last_row;
    float red;
  } cases[] = {{0, -1, 0, 0, 0}, {0, 0, 1, 1, 150}, {3, 0, 7, 10, 0}, {2, -1, 2, 3, 150}, {2, 0, 4, 6, 150}};
  // Carried across the cases because the record is too: a shorter battle after a longer one must
  // leave it as it was.
  int best = 0;
  for (const auto& c : cases) {
    EnterEmptyField();
    const int seconds = Cell(1, col::kAreaResults[c.threshold]) + c.offset;
    SCOPED_TRACE(seconds);
    End(seconds);

    std::vector<std::string> titles;
    for (int row = c.first_row; row <= c.last_row; ++row) {
      titles.push_back(DB::Dictionary_Explain.Text(row, col::kDeathName));
    }
    EXPECT_TRUE(Contains(titles, manager().Text_DeathTitle->text));
    EXPECT_FLOAT_EQ(manager().ExplainColor_R, c.red / 255);
    EXPECT_EQ(manager().Obj_DeathExplainSlip->active(), c.first_row == 0);
    EXPECT_EQ(manager().Text_DeathCellPoint->text, "");

    best = std::max(best, seconds);
    EXPECT_EQ(DB::Array_AreaBestScoreNum[1], best);
    EXPECT_TRUE(manager().Text_AreaBestScore->text.ends_with(fmt::format(" {:02} : {:02}-", best / 60, best % 60)));
    Do("finish");
  }
}

TEST_F(Results, JournalPagesComeInOrderAndPayOnce) {
  EnterEmptyField();
  const int seconds = Cell(kSurvivalEntry, col::kJournalGoalB) * 60, kills = Cell(kKillEntry, col::kJournalGoalA);
  // The first entry lacks one battle of the required minutes. The second lacks five kills, and the
  // battle brings 20, so its progress has to stop at the goal instead of going 15 past it.
  DB::Array_JournalProgress[kSurvivalEntry] = Cell(kSurvivalEntry, col::kJournalGoalA) - 1;
  DB::Array_JournalProgress[kKillEntry] = kills - 5;
  End(seconds, 20);
  EXPECT_EQ(DB::Array_JournalProgress[kKillEntry], kills);
  EXPECT_EQ(DB::Array_JournalProgress[kKillEntry + 1], 0) << "another area's";

  int paid = 0;
  for (const auto& [entry, text_y] : {std::pair{kSurvivalEntry, -315}, {kKillEntry, -290}}) {
    WaitFor("Obj_FieldJournal");
    paid += Cell(entry, col::kJournalRewardPoints);
    EXPECT_EQ(Get("Text_JournalName"), DB::Dictionary_Explain.Text(entry, col::kJournalName));
    EXPECT_EQ(manager().Obj_JournalExplain->position.y, text_y);
    // The reward is already in the total when its page appears. No coins were earned, so the total
    // is just the sum of the pages so far.
    EXPECT_EQ(DB::Game_Point, paid);
    Do("press Obj_FieldJournal");
    // A double press must not skip the page that follows.
    EXPECT_FALSE(Try("press Obj_FieldJournal"));
  }
  WaitFor("Obj_ButtonEnd");
  EXPECT_TRUE(manager().Text_DeathPoint->text.ends_with(fmt::format(" +{}", paid)));

  Do("finish");
  // The same battle again meets goals that are already reached, so the total stays put.
  EnterEmptyField();
  End(seconds, 20);
  WaitFor("Obj_ButtonEnd");
  EXPECT_EQ(DB::Game_Point, paid);
}

TEST_F(Results, ClosingTheGameAtOnceLosesNothingOfTheJournal) {
  EnterEmptyField();
  // One second short of the goal, so the survival entry gains nothing while the seven kills still
  // count. The game is closed without a button being pressed, so End_Battle itself must have
  // saved.
  End(Cell(kSurvivalEntry, col::kJournalGoalB) * 60 - 1, 7);
  Reopen();
  EXPECT_EQ(DB::Array_JournalProgress[kSurvivalEntry], 0);
  EXPECT_EQ(DB::Array_JournalProgress[kKillEntry], 7);
  EXPECT_FALSE(DB::Game_IsAutoSave);

  EnterEmptyField();
  End(1, Cell(kKillEntry, col::kJournalGoalA));
  Reopen();
  EXPECT_EQ(DB::Game_Point, Cell(kKillEntry, col::kJournalRewardPoints));
}

TEST_F(Results, TheScienceBarComesToRestOnWhatWasSaved) {
  const struct {
    int stored, points, left;
    std::size_t classes;
  } cases[] = {{150, 203, 39, 1}, {0, 2000, 100, 1}, {199, 2000, 99, 2}, {0, 203, 89, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} stored, {} points", c.stored, c.points));
    EnterEmptyField();
    DB::Game_SciencePoint = c.stored;
    const std::size_t owned = DB::List_AbilityClassObtain.size();
    LeaveResultScreen(c.points);
    EXPECT_EQ(DB::Game_SciencePoint, c.left);
    EXPECT_EQ(Get("Text_SciencePoint"), fmt::format("{}/200", c.left));
    // Counting distinct entries also catches a class that is won twice.
    ASSERT_EQ(Distinct(DB::List_AbilityClassObtain).size(), owned + c.classes);

    for (std::size_t won = 0; won < c.classes; ++won) {
      // The classes won are shown one page at a time, in the order they were added to the list.
      Do("press Obj_Button_RewardClass");
      WaitFor("Obj_Button_RewardClass");
      EXPECT_EQ(Get("Text_RewardClassName"),
                DB::Dictionary_Ability.Text(DB::List_AbilityClassObtain[owned + won], col::kName));
    }
    ExpectMenuNext();
    Do("menu");
  }
}

TEST_F(Results, TheLastClassIsWonOnceAndSkipsTheSciencePage) {
  EnterEmptyField();
  DB::List_AbilityClassObtain.clear();
  // Stops before the last class, so one remains to be won. The 499 science points would pay for
  // two, and RewardLevelUp does say 2, but the list may grow by one only.
  for (int id = row::kFirstClass; id < row::kLastClass; ++id) DB::List_AbilityClassObtain.push_back(id);
  DB::Game_SciencePoint = 199;
  LeaveResultScreen(2000);
  EXPECT_EQ(manager().RewardLevelUp, 2);
  EXPECT_EQ(Get("Obj_FieldRewardClass"), true);
  EXPECT_EQ(DB::List_AbilityClassObtain.size(), 24u);
  ExpectMenuNext();
}

TEST_F(Results, PracticeMastersAClassAndThenStops) {
  EnterEmptyField();
  // 95 + 8 goes past 100 and is kept as 103; the page then shows a label in place of the number.
  DB::Array_AbilityClassPractice[0] = 95;
  LeaveResultScreen(0, 8);
  EXPECT_EQ(DB::Array_AbilityClassPractice[0], 103);
  EXPECT_EQ(Get("Text_PracticePoint"), DB::Label(col::kBattleInformation, 20));
  ExpectMenuNext();

  Do("menu");
  EnterEmptyField();
  DB::Game_BattleClassID = row::kFirstClass + row::kMasteredClassOffset;
  // The whole array is copied, so practice credited to a wrong class would be noticed as well.
  const auto practice = DB::Array_AbilityClassPractice;
  LeaveResultScreen(10, 8);
  EXPECT_EQ(DB::Array_AbilityClassPractice, practice);
  ExpectMenuNext();
}

TEST_F(Results, TheEndingFollowsTheLastJournalPage) {
  constexpr int kLastEntry = 8;
  Do("menu");  // the tables are read by then
  EnterEmptyField(Cell(kLastEntry, col::kJournalArea));
  DB::Array_JournalProgress[kLastEntry] = Cell(kLastEntry, col::kJournalGoalA) - 1;
  End(Cell(kLastEntry, col::kJournalGoalB) * 60, 1000000);
  Tap("Obj_FieldJournal");
  Tap("Obj_FieldJournal");
  WaitFor("Obj_EndingSheet");
  // Read after the journal pages have paid, so only what the ending adds is measured. It adds 200
  // to the 400 set here, which gives the +600 on the result screen and the 45 practice of
  // EndingPractice(600).
  const int points = DB::Game_Point;
  manager().RewardPoint = 400;

  for (const Sprite* sheet : DB::Sprite_Ending) {
    WaitFor("Obj_EndingSheet");
    EXPECT_EQ(manager().Img_EndingSheet->sprite, sheet);
    // The music is silent on the fourth sheet and on no other.
    EXPECT_EQ(manager().Script_SoundManager->Audio_BGM->volume() == 0, sheet == DB::Sprite_Ending[3]);
    Do("press Obj_EndingSheet");
    EXPECT_FALSE(Try("press Obj_EndingSheet"));
  }
  WaitFor("Obj_ButtonEnd");
  EXPECT_EQ(DB::Game_JournalLevel, 1);
  EXPECT_EQ(DB::Game_Point, points + 200);
  EXPECT_EQ(manager().RewardPoint_Practice, 45);
  EXPECT_EQ(Get("Text_DeathTitle"), "");
  EXPECT_TRUE(manager().Text_DeathPoint->text.ends_with(" +600"));
  EXPECT_TRUE(manager().Text_DeathCellPoint->text.ends_with(" 0"));

  Reopen();  // on the result screen, before science is saved
  EXPECT_EQ(DB::Game_JournalLevel, 1);
  EXPECT_EQ(DB::Game_Point, points + 200);
}

}  // namespace
}  // namespace spelltide
