/*
 * Exercises the menu's panels one after another: intro, title, back key, research, experiments,
 * journal, book and options. Each test brings the game to the menu, sets up progress in DB where
 * it needs some, presses buttons by name and checks the panels, texts and DB values that result.
 * Where a choice has to outlast the session, the test restarts the game and looks again. The
 * settings that shape a battle are checked by starting one.
 */
#include <gmock/gmock.h>

#include <set>

#include "menu/menu_fixture.h"
#include "sound_controls/joystick.h"

namespace spelltide {
namespace {

using testing::HasSubstr;
using testing::Not;

// Keeps the order of the children, so a test can check the sorting as well as the contents.
std::vector<int> NamesUnder(const Object& parent) {
  std::vector<int> names;
  for (const Object* child : parent.children()) names.push_back(child->number());
  return names;
}

TEST_F(MenuTest, TheIntroTakesATapOnlyBetweenFadesAndPlaysOnce) {
  Do("until Obj_ButtonIntro true");
  // The back key works during the intro as well: it brings up the quit question, which is then
  // declined.
  Do("back");
  EXPECT_EQ(menu().Array_TextLanguage_Exit[1]->text, DB::Label(col::kExit, 1));
  Press({"Obj_ButtonGameExit_OUT"});
  for (int page = 1; page <= 3; ++page) {
    EXPECT_FALSE(CanPress("Obj_ButtonIntro"));
    // Long enough for the fade to end, after which the tap is accepted and turns the page.
    Run(1.7f);
    EXPECT_EQ(menu().Img_Intro->sprite, DB::Sprite_Intro[page]);
    // Still unset on the third page, so leaving halfway would show the intro again.
    EXPECT_FALSE(DB::Game_IsIntro);
    Press({"Obj_ButtonIntro"});
  }
  Restart();
  Do("until Scene_Present \"MainMenu\"");
  EXPECT_FALSE(menu().Obj_ButtonIntro->live());
}

TEST_F(MenuTest, TheTitleFlickersAndPulses) {
  Enter();
  std::set<const Sprite*> fronts;
  std::set<float> alphas;
  for (int step = 0; step < 40; ++step) {
    const Sprite* before = menu().Img_TitleFront->sprite;
    RunFrames(9);
    // Nine frames are 0.15 s, and the front picture must have changed after each such span.
    EXPECT_NE(menu().Img_TitleFront->sprite, before);
    fronts.insert(before);
    alphas.insert(menu().Img_TitleBack->color.a);
  }
  EXPECT_EQ(fronts.size(), 3);
  // The set is sorted, so its ends are the lowest and highest opacity seen. The tolerance is just
  // over one hundredth.
  EXPECT_NEAR(*alphas.begin(), 0.81f, 0.0101f);
  EXPECT_NEAR(*alphas.rbegin(), 0.99f, 0.0101f);
}

TEST_F(MenuTest, TheBackKeyClosesOnePanelAtATimeAndThenAsksToQuit) {
  Enter();
  // Without a finished entry and a known artifact, the journal and book cases below would have
  // nothing to tap.
  CompleteJournal(1);
  DB::List_Book_Artifact = {row::kFirstArtifact};
  Reenter();
  // The second list gives the panels in the order the back key must close them. The cases share
  // one menu, so each has to end with its panels closed. The book goes in a single step, even with
  // an artifact's details open.
  const struct {
    std::vector<std::string> taps, closes;
  } cases[] = {
      {{"Obj_ButtonFieldClass_IN", "Obj_FieldClass/91", "Obj_ButtonFieldArea_IN"}, {"Obj_FieldArea", "Obj_FieldClass"}},
      {{"Obj_ButtonFieldResearch_IN", "Obj_ButtonResearchPurchase_IN"},
       {"Obj_FieldResearchPurchase", "Obj_FieldResearch"}},
      {{"Obj_ButtonBook_IN", "Obj_ButtonBook_Artifact", "Obj_FieldBook_Artifact/151"}, {"Obj_FieldBook"}},
      {{"Obj_ButtonFieldExperiment_IN"}, {"Obj_FieldExperiment"}},
      {{"Obj_ButtonFieldJournal_IN", "Obj_FieldJournalA/1"}, {"Obj_FieldJournalShow", "Obj_FieldJournal"}},
      {{"Obj_ButtonFieldOption_IN", "Obj_ButtonCloudSave_Option"}, {"Obj_FieldCloudSaveWarning", "Obj_FieldOption"}},
      {{"Obj_ButtonFieldOption_IN", "Obj_ButtonCloudLoad_Option"}, {"Obj_FieldCloudLoadWarning", "Obj_FieldOption"}},
      {{"Obj_ButtonGameExit_IN"}, {"Obj_CanvasGameExit"}},
  };
  for (const auto& [taps, closes] : cases) {
    for (const std::string& tap : taps) Press({tap});
    for (const std::string& panel : closes) {
      EXPECT_EQ(Get(panel), true) << panel;
      Do("back");
      EXPECT_EQ(Get(panel), false) << panel;
    }
  }
  // Nothing is open any more, so the key now raises the quit question.
  Do("back");
  Try("press Obj_ButtonGameExit_ON");
  EXPECT_TRUE(game().engine().quitting());
}

TEST_F(MenuTest, TheBackKeyLeavesWhatIsNotInItsOrderAndWaitsForTheCloud) {
  Enter();
  // These two panels are not closed by the key: it opens the quit question over them, then closes
  // that, and the panel stays.
  for (Object* panel : {menu().Obj_FieldRank, menu().Obj_FieldAutoSave}) {
    panel->SetActive(true);
    Do("back");
    EXPECT_EQ(Get("Obj_CanvasGameExit"), true) << panel->name();
    Do("back");
    EXPECT_EQ(Get("Obj_CanvasGameExit"), false) << panel->name();
    EXPECT_TRUE(panel->live()) << panel->name();
    panel->SetActive(false);
  }

  Press({"Obj_ButtonFieldOption_IN", "Obj_ButtonCloudSave_Option"});
  Z_GPGSManager& cloud = Find<Z_GPGSManager>();
  // Stands in for a cloud request under way. The key must then neither close the panels beneath
  // nor ask to quit.
  cloud.Obj_FieldCloudWait->SetActive(true);
  Do("back");
  EXPECT_EQ(Get("Obj_FieldCloudSaveWarning"), true);
  EXPECT_EQ(Get("Obj_FieldOption"), true);
  EXPECT_EQ(Get("Obj_CanvasGameExit"), false);
}

TEST_F(MenuTest, OnlyAndroidHasABackKey) {
  // Set before Enter, which brings the game to its menu.
  options.adjust_host = [](Host& host) { host.device.is_android = false; };
  Enter();
  Do("back");
  EXPECT_EQ(Get("Obj_CanvasGameExit"), false);
}

TEST_F(MenuTest, EachResearchPointCostsItsOwnPriceUpToTheLast) {
  Enter();
  Press({"Obj_ButtonFieldResearch_IN"});
  // One point short of the first price, so the purchase must be blocked.
  DB::Game_Point = ResearchPrice(1) - 1;
  Press({"Obj_ButtonResearchPurchase_IN"});
  EXPECT_FALSE(CanPress("Obj_ButtonResearchPurchase_Select"));

  DB::Game_Point = 1'000'000;
  // The sheet is closed and opened again after the points change, so that it is set up with the
  // new sum.
  Press({"Obj_ButtonResearchPurchase_OUT", "Obj_ButtonResearchPurchase_IN"});
  for (int point = 1; point <= 30; ++point) {
    const int before = DB::Game_Point;
    Press({"Obj_ButtonResearchPurchase_Select"});
    // The price is looked up by the number of the point being bought, so the thirty purchases can
    // differ in cost.
    EXPECT_EQ(before - DB::Game_Point, ResearchPrice(point));
  }
  EXPECT_FALSE(CanPress("Obj_ButtonResearchPurchase_Select"));

  Restart();
  Do("menu");
  Press({"Obj_ButtonFieldResearch_IN"});
  EXPECT_EQ(menu().Text_ResearchPoint->text, "30");
  // The limit of 30 holds after a restart too, and now the sheet itself cannot be opened.
  EXPECT_FALSE(CanPress("Obj_ButtonResearchPurchase_IN"));
}

TEST_F(MenuTest, ANodeTakesTwoPointsAtMostAndTellsOfItsLevel) {
  Enter();
  // Points in hand and points ever bought are raised together, as nothing has been placed on a
  // node yet.
  DB::Game_ResearchPoint = DB::Game_ResearchLevel = 3;
  const auto effect = [](int id) { return HasSubstr(DB::Dictionary_Ability.Text(id, col::kLines[0])); };
  Press({"Obj_ButtonFieldResearch_IN", "Obj_FieldResearch/1"});
  EXPECT_FALSE(CanPress("Obj_ButtonResearch_Cancel"));
  EXPECT_THAT(menu().Text_ResearchEffect->text, effect(241));
  Press({"Obj_ButtonResearch_Select", "Obj_ButtonResearch_Select"});
  EXPECT_FALSE(CanPress("Obj_ButtonResearch_Select"));
  // The text moves from row 241 to row 269 once the node is full.
  EXPECT_THAT(menu().Text_ResearchEffect->text, effect(269));

  Press({"Obj_FieldResearch/2", "Obj_ButtonResearch_Select"});
  // The node has room for a second point, but the third and last one in hand has just been spent.
  EXPECT_FALSE(CanPress("Obj_ButtonResearch_Select"));
  EXPECT_EQ(menu().Array_ReseachPortrait[1]->color, Color::Bytes(255, 160, 120));
  // A tap on the background drops the selected node and gives access to the purchase again.
  Press({"Obj_FieldResearch/Background"});
  EXPECT_TRUE(CanPress("Obj_ButtonResearchPurchase_IN"));
}

TEST_F(MenuTest, ASubjectIsPaidForOnceAndAppliedSeparately) {
  Enter();
  // Exactly the price of subject 2, so buying it leaves 0.
  DB::Game_Point = SubjectPrice(2);
  Press({"Obj_ButtonFieldExperiment_IN", "Obj_FieldExperiment/5"});
  EXPECT_FALSE(CanPress("Obj_ButtonExperiment_Sale"));
  Press({"Obj_FieldExperiment/2", "Obj_ButtonExperiment_Sale"});
  EXPECT_EQ(DB::Game_Point, 0);
  // Buying does not apply the subject: number 1 stays in use until the select button is pressed.
  EXPECT_EQ(DB::Game_ApplyExperimentID, 1);
  EXPECT_FALSE(menu().Obj_ButtonExperiment_Sale->live());
  Press({"Obj_ButtonExperiment_Select"});

  Restart();
  Do("battle 91 1");
  // After the restart the battle takes its motions from subject 2, which shows that the choice was
  // saved.
  EXPECT_EQ(DB::Dictionary_ApplyUnitAllyMotion[0][1], DB::Dictionary_UnitAllyMotion[2][0][1]);
}

TEST_F(MenuTest, AJournalEntryOpensAtItsGoalAndNamesItsRewards) {
  Enter();
  for (const int id : {1, 41, 42}) CompleteJournal(id);
  // Leaves entry 42 one short of its goal, so its button must stay blocked while 41 opens.
  --DB::Array_JournalProgress[42];
  Reenter();
  Press({"Obj_ButtonFieldJournal_IN", "Obj_FieldJournalA/1"});
  // Finishing entry 1 opens area 2, whose name must appear among the rewards.
  EXPECT_THAT(menu().Text_JournalEffect->text, HasSubstr(DB::Dictionary_Explain.Text(2, col::kAreaName)));
  EXPECT_EQ(menu().Obj_JournalExplain->position.y, -315);

  Press({"Obj_ButtonFieldJournalShow_OUT", "Obj_ButtonJournalBSelect"});
  EXPECT_FALSE(CanPress("Obj_FieldJournalB/42"));
  Press({"Obj_FieldJournalB/41"});
  EXPECT_THAT(menu().Text_JournalEffect->text, Not(HasSubstr(DB::Label(col::kJournal, 4))));
  EXPECT_EQ(menu().Obj_JournalExplain->position.y, -290);
}

TEST_F(MenuTest, TheBookListsWhatHasBeenMetInOrder) {
  Enter();
  EXPECT_TRUE(menu().Obj_FieldBook_ArtifactZeroExplain->active());
  const int common = DB::List_ArtifactGrade_C.back(), rare = DB::List_ArtifactGrade_B.front();
  const int legendary = DB::List_ArtifactGrade_A.front();
  // Deliberately out of order: the book must sort by grade, from common to legendary, not by when
  // they were met.
  DB::List_Book_Artifact = {legendary, common, rare};
  DB::List_Book_CoreAbility = {305, row::kCombinationOffer, 301, 303};
  Reenter();

  EXPECT_THAT(NamesUnder(*menu().Obj_FieldBook_Entries[kBookArtifacts]), testing::ElementsAre(common, rare, legendary));
  EXPECT_THAT(menu().Text_BookArifactNum->text, testing::StartsWith("3/"));
  EXPECT_FALSE(menu().Obj_FieldBook_ArtifactZeroExplain->active());
  const std::vector<int> abilities = NamesUnder(*menu().Obj_FieldBook_Entries[kBookAbilities]);
  // Has to stop the test on failure, because the next line steps 14 entries into the list.
  ASSERT_EQ(abilities.size(), 18);
  EXPECT_THAT(std::vector(abilities.begin() + 14, abilities.end()), testing::ElementsAre(15, 301, 303, 305));
  EXPECT_EQ(menu().Obj_FieldBook_Content[kBookAbilities]->size.y, 3884);
  EXPECT_EQ(menu().Obj_FieldBook_Entries[kBookAbilities]->position.y, 1517);
}

TEST_F(MenuTest, EachSettingIsSavedAtOnce) {
  Enter();
  Press({"Obj_ButtonFieldOption_IN"});
  // The stick's place can be chosen only once the stick is fixed, so the list below presses the
  // fixing button before the location.
  EXPECT_FALSE(CanPress("Text_JoyStickLocationC"));
  Press(
      {"Text_SoundOFF", "Text_JoyStickSizeA", "Text_JoyStickFixON", "Text_JoyStickLocationC", "Text_Language_English"});
  EXPECT_FALSE(menu().Obj_LimitGround->live());

  Restart();
  Do("menu");
  // No save button is pressed before the restart, so these values were stored by the taps
  // themselves.
  EXPECT_EQ(DB::Game_SoundVolume, 0);
  EXPECT_EQ(std::tuple(DB::Game_JoyStickSize, DB::Game_JoyStickFix, DB::Game_JoyStickLocation), std::tuple(1, 1, 3));
  Press({"Obj_ButtonFieldOption_IN", "Text_Language_Korea"});

  Restart();
  Do("menu");
  // Compares with the Korean table read directly, not with whatever language is loaded.
  EXPECT_EQ(menu().Array_TextLanguage_MainMenu[1]->text,
            Z_CSVReader::Read("Kor_Dictionary_Name").Text(1, col::kMainMenu));
}

TEST_F(MenuTest, EachStickSettingShapesTheNextBattlesStick) {
  Enter();
  float smaller = 0, further_left = 0;
  for (const std::string letter : {"A", "B", "C"}) {
    Press({"Obj_ButtonFieldOption_IN", "Text_JoyStickFixON", "Text_JoyStickSize" + letter,
           "Text_JoyStickLocation" + letter, "Obj_ButtonFieldOption_OUT"});
    Do("battle 91 1");
    const Object& stick = Find<V_JoyStickBackGround>().object();
    EXPECT_TRUE(stick.live());
    // exchange hands back the previous value while storing the new one, so each stick is compared
    // with the one before. Starting from 0, the first must have a positive scale.
    EXPECT_LT(std::exchange(smaller, stick.scale.x), stick.scale.x);
    EXPECT_LT(std::exchange(further_left, stick.WorldPosition().x), stick.WorldPosition().x);
    Do("finish");
    // After a battle the menu opens at the area choice, so both panels are closed before the next
    // round reaches the options.
    Press({"Obj_ButtonFieldArea_OUT", "Obj_ButtonFieldClass_OUT"});
  }
}

}  // namespace
}  // namespace spelltide
