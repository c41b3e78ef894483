// Sweeps of the whole menu, in both languages.
#include <gmock/gmock.h>

#include <numeric>
#include <random>

#include "database/journal.h"
#include "menu/menu_fixture.h"

namespace spelltide {
namespace {

// The parameter picks the language, Korean for true, and is put into the options before a test
// enters the menu.
class WholeMenu : public MenuTest, public testing::WithParamInterface<bool> {
 protected:
  WholeMenu() { options.korean = GetParam(); }

  // Points in hand, and all that has been bought with them.
  static int Wealth() {
    int wealth = DB::Game_Point;
    for (int point = 1; point <= DB::Game_ResearchLevel; ++point) wealth += ResearchPrice(point);
    // Starts at 2, because subject 1 is in use from the beginning and was never paid for.
    for (int subject = 2; subject <= row::kSubjects; ++subject) {
      if (DB::Array_ExperimentON[subject]) wealth += SubjectPrice(subject);
    }
    return wealth;
  }

  void TapAtRandom(int points) {
    options.draws = false;
    Enter();
    if (points > 0) UnlockEverything();
    // Set after the unlocking and before Reenter, so the menu is built with this sum and the
    // balance check can start from it.
    DB::Game_Point = points;
    Reenter();

    // A fixed seed for each sum and language, so a failing run can be repeated tap for tap.
    std::mt19937 random(points + GetParam());
    for (int tap = 0; tap < 1500; ++tap) {
      std::vector<Object*> buttons;
      // Waits out fades and scene changes until there is something to press; a menu with no way on
      // fails here. A battle that a tap has started is left at once, and the button that confirms
      // quitting is taken off the list, as it would end the run.
      game().RunUntil("something to press", 20, [&] {
        if (game().engine().scene_name() == scene_name::kBattleField) DB::Scene_Moving(scene_name::kMainMenu);
        if (DB::Scene_Present == "MainMenu") buttons = game().Pressable(scene().canvas());
        std::erase_if(buttons, [](Object* button) { return button->name() == "Obj_ButtonGameExit_ON"; });
        return !buttons.empty();
      });
      if (random() % 10 == 0) {
        Do("back");
      } else {
        game().Press(*buttons[random() % buttons.size()]);
      }

      ASSERT_GE(DB::Game_Point, 0);
      ASSERT_GE(DB::Game_ResearchPoint, 0);
      // What is missing from the starting sum after research and subjects must be whole special
      // area fees. One such battle out of 20000 leaves 19000 and a fee of 1000; a negative number
      // would mean points out of nowhere.
      const int fees = points - Wealth();
      ASSERT_TRUE(fees >= 0 && fees % A_MainMenuInformation::kSpecialAreaFee == 0) << fees;
      const int placed = std::accumulate(DB::Array_Research_Level.begin(), DB::Array_Research_Level.end(), 0);
      // Each research point bought is either placed on a node or still in hand.
      ASSERT_EQ(placed + DB::Game_ResearchPoint, DB::Game_ResearchLevel);
      ASSERT_TRUE(DB::Array_ExperimentON[DB::Game_ApplyExperimentID]);
    }
  }

  void LookAtEachClass() {
    // The two sides of the mastery limit, so both forms of each class are shown. The class tapped
    // last stays selected, which opening the areas depends on.
    for (const int practice : {99, 100}) {
      DB::Array_AbilityClassPractice.fill(practice);
      for (const int id : DB::List_AbilityClassObtain) Press({"Obj_FieldClass/" + std::to_string(id)});
    }
  }

  void LookAtEachNode() {
    for (const int level : {0, 2}) {
      DB::Array_Research_Level.fill(level);
      for (int node = 1; node <= row::kResearchNodes; ++node) Press({"Obj_FieldResearch/" + std::to_string(node)});
    }
    // Drops the selected node, so that the purchase button can be pressed next.
    Press({"Obj_FieldResearch/Background"});
  }

  void ReadJournalTab(const std::string& tab, int first) {
    Press({"Obj_ButtonJournal" + tab + "Select"});
    for (const int id : JournalIds(first)) {
      Press({"Obj_FieldJournal" + tab + "/" + std::to_string(id), "Obj_ButtonFieldJournalShow_OUT"});
    }
  }

  void OpenEachArtifact() {
    for (const Object* entry : menu().Obj_FieldBook_Entries[kBookArtifacts]->children()) {
      // The entries run downward, so turning the wheel one way brings the next into reach.
      for (int turns = 0; turns < 5 && !game().Obstacle(*entry).empty(); ++turns) Do("wheel -1");
      game().Press(*entry);
      Press({"Obj_Button_ArtifactDetailB_OUT"});
    }
  }
};

TEST_P(WholeMenu, RandomTapsWithoutPointsFindNoDeadEnd) { TapAtRandom(0); }

TEST_P(WholeMenu, RandomTapsWithPointsKeepTheBalance) { TapAtRandom(20000); }

TEST_P(WholeMenu, EveryRowOfEveryTableFitsItsBox) {
  Enter();
  UnlockEverything();
  DB::Game_Point = 9'999'999;
  // One short of the limit of 30, so the purchase further down can still be made once.
  DB::Game_ResearchLevel = 29;
  DB::Array_AreaBestScoreNum.fill(999'998);
  Reenter();

  Press({"Obj_ButtonFieldClass_IN"});
  LookAtEachClass();
  Press({"Obj_ButtonFieldArea_IN"});
  while (game().TryPress("Obj_ButtonAreaMoveR")) {
    // The special area has a sheet of its own, which is opened here for its texts and closed
    // again.
    if (DB::Game_AreaID == 6) Press({"Obj_ButtonAreaStart", "Obj_ButtonFieldAreaSpecialSheet_OUT"});
  }
  Press({"Obj_ButtonFieldArea_OUT", "Obj_ButtonFieldClass_OUT", "Obj_ButtonFieldResearch_IN"});
  LookAtEachNode();
  Press({"Obj_ButtonResearchPurchase_IN", "Obj_ButtonResearchPurchase_Select", "Obj_ButtonResearchPurchase_OUT",
         "Obj_ButtonFieldResearch_OUT", "Obj_ButtonFieldExperiment_IN"});
  // Ends on the last subject, which is the one bought next.
  for (int subject = 1; subject <= row::kSubjects; ++subject) Press({"Obj_FieldExperiment/" + std::to_string(subject)});
  Press({"Obj_ButtonExperiment_Sale", "Obj_ButtonFieldExperiment_OUT", "Obj_ButtonFieldJournal_IN"});
  ReadJournalTab("A", 1);
  ReadJournalTab("B", row::kFirstKillJournal);
  Press({"Obj_ButtonFieldJournal_OUT", "Obj_ButtonBook_IN", "Obj_ButtonBook_Ability", "Obj_ButtonBook_Magic",
         "Obj_ButtonBook_Artifact"});
  OpenEachArtifact();
  Press({"Obj_ButtonBook_OUT", "Obj_ButtonFieldOption_IN", "Obj_ButtonFieldOption_OUT", "Obj_ButtonFieldRank_IN",
         "Obj_ButtonFieldRank_OUT", "Obj_ButtonGameExit_IN"});
  // No battle was autosaved here, so the panel is switched on by hand and given a frame.
  menu().Obj_FieldAutoSave->SetActive(true);
  RunFrames(1);

  const HeadlessGame::Measurements seen = game().TakeMeasurements();
  // Gathered over the whole walk, so a single text too large for its box in any panel visited
  // fails the test.
  EXPECT_THAT(seen.overflowing, testing::IsEmpty());
  EXPECT_THAT(seen.missing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeMenu, testing::Bool(),
                         [](const auto& test) { return test.param ? "Korean" : "English"; });

}  // namespace
}  // namespace spelltide
