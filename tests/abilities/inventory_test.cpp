/*
 * Drives chests, the equipment slots and the two read-only views through the buttons a player
 * presses, then compares the shared DB tables, the mage's statistics and the time scale. Chests
 * are opened directly or set down under the mage, with the grade lists cut to one artifact where a
 * test must know what it draws. Statistics follow an equipped artifact when the screen closes, so
 * several checks come in pairs, before and after the closing press.
 */
#include "abilities/ability_show.h"
#include "abilities/artifact_manager.h"
#include "abilities/artifact_show.h"
#include "abilities/choice_fixture.h"
#include "battle/item.h"

namespace spelltide {
namespace {

using namespace ::testing;
using Mage = C_Battle_AllyUnit;

class InventoryTest : public ChoiceFixture {
 protected:
  V_Artifact_Manager& artifacts() { return Find<V_Artifact_Manager>(); }

  void OpenChest(int type) {
    DB::ArtifactType = type;
    artifacts().Create_Artifact();
  }
  void OpenChestWith(int artifact) {
    DB::List_ArtifactGrade_C = {artifact};
    OpenChest(artifact_type::kStartCommon);
  }
  // Sets a chest down where the mage stands, for it to be picked up; whatever grade it rolls, it holds `artifact`.
  void StepOntoChestWith(int artifact) {
    // All three grades hold the same artifact, so the chest's random grade cannot change the
    // result.
    DB::List_ArtifactGrade_C = DB::List_ArtifactGrade_B = DB::List_ArtifactGrade_A = {artifact};
    Find<C_Battle_Manager>().PlaceItem(item_kind::kChest, Find<Mage>().object().position.xy());
    RunFrames(3);
  }
  void Back() {
    Do("back");
    RunFrames(2);
  }
  // Gives the id of the first common artifact that raises maximum life, and its percentage, so the
  // tests need not fix a row number.
  static std::pair<int, int> LifeArtifact() { return RowWith(DB::AllyUnitVar_HpMaxRatioU, DB::List_ArtifactGrade_C); }
};

TEST_F(InventoryTest, ChestsGiveGradesByTheirOddsAndNeverWhatIsEquipped) {
  const struct {
    int type;
    std::array<float, 3> percent;
  } cases[] = {{5, {60, 39, 1}}, {6, {25, 70, 5}}, {7, {0, 50, 50}}, {10, {100, 0, 0}}, {11, {0, 100, 0}}};
  // One artifact of the second grade sits in slot 2 while its grade is drawn thousands of times,
  // which gives the last check its force.
  const int equipped = DB::ArtifactID_Equip[2] = DB::List_ArtifactGrade_B.front();
  for (const auto& c : cases) {
    std::array<float, 3> percent{};
    for (int i = 0; i < 4000; ++i) {
      OpenChest(c.type);
      // For an artifact the required-level column holds its grade, 1 to 3, hence the minus one.
      // Each of the 4000 chests adds 0.025, so the three sums are percentages: 2400 chests of the
      // first grade make 60.
      percent.at(DB::Dictionary_Ability.Int(artifacts().ArtifactID_Obtain, col::kRequiredLevel) - 1) += 0.025f;
    }
    // At 4000 draws the standard deviation is at most about 0.8 points, so a tolerance of 3 leaves
    // room for chance but not for wrong odds.
    EXPECT_THAT(percent, Pointwise(FloatNear(3), c.percent)) << "type " << c.type;
  }
  EXPECT_THAT(DB::List_Book_Artifact, Not(testing::Contains(equipped)));
}

TEST_F(InventoryTest, AnArtifactIsEquippedIgnoredAndAbandonedWithTheStatisticsFollowing) {
  const auto [artifact, percent] = LifeArtifact();
  const int other = DB::List_ArtifactGrade_B.front();
  const float plain_life = Mage::UnitApply_HpMax;

  StepOntoChestWith(artifact);
  ASSERT_TRUE(abilities().Obj_CanvasArtifact->active());
  EXPECT_EQ(Time::scale, 0);
  // Enough mana for a level arrives while the chest is open, and it must only be stored.
  abilities().ManaGain(500);
  EXPECT_EQ(DB::AbilityActiveNum, 0) << "no level-up opens under a chest";
  DB::AllyUnitGlobal_ManaStock = 0;  // or the first trickle of mana after the chest opens the level-up that waits
  EXPECT_FALSE(Try("press Obj_Button_ArtifactSelect"));
  Press("Obj_Button_ArtifactIgnore");
  EXPECT_EQ(Mage::UnitApply_HpMax, plain_life);
  EXPECT_THAT(DB::List_Book_Artifact, ElementsAre(artifact));
  EXPECT_EQ(Time::scale, 1);

  StepOntoChestWith(artifact);
  // Slot 1 is chosen first and then slot 5; only the last choice may receive the artifact.
  Press("Obj_Artifact_Equip01");
  Press("Obj_Artifact_Equip05");
  Press("Obj_Button_ArtifactSelect");
  // Slots are numbered from 1 but members counts from 0, so slot 5 is the fifth element.
  EXPECT_THAT(DB::ArtifactID_Equip.members, ElementsAre(0, 0, 0, 0, artifact, 0));
  EXPECT_NEAR(Mage::UnitApply_HpMax, plain_life * Up(percent), 1);
  EXPECT_NEAR(Mage::Unit_Hp, Mage::UnitApply_HpMax, 1);
  EXPECT_EQ(Time::scale, 1);

  StepOntoChestWith(other);
  Press("Obj_Artifact_Equip05");
  // Abandoning empties the slot at once, but the statistics are recomputed only by the closing
  // press further down.
  Press("Obj_Button_ArtifactDetailA_Abandon");
  EXPECT_THAT(DB::ArtifactID_Equip.members, Each(0));
  EXPECT_EQ(artifacts().Obj_Artifact_Equip[5]->object().name(), "0");
  EXPECT_GT(Mage::UnitApply_HpMax, plain_life) << "the effect lasts until the chest is closed";
  EXPECT_FALSE(Try("press Obj_Button_ArtifactSelect")) << "the freed slot has not been chosen";
  Press("Obj_Button_ArtifactIgnore");
  EXPECT_EQ(Mage::UnitApply_HpMax, plain_life);
  // The first artifact came out of two chests and is still listed once.
  EXPECT_THAT(DB::List_Book_Artifact, ElementsAre(artifact, other));
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(InventoryTest, ANumberThatIsNoSlotOpensAndEmptiesNothing) {
  for (int slot = 1; slot <= 6; ++slot) DB::ArtifactID_Equip[slot] = DB::List_ArtifactGrade_C.at(slot);
  const auto equipped = DB::ArtifactID_Equip;
  V_ArtifactShow& view = Find<V_ArtifactShow>();
  for (const bool playing : {true, false}) {
    C_Battle_Manager::Battle_IsPlay = playing;
    // Slots run from 1 to 6, so these are the numbers just outside at both ends and a negative
    // one. They are tried during and after the battle, with every slot filled so that a wrong
    // access would show.
    for (const int number : {0, 7, -1}) {
      artifacts().Button_ArtifactSheetSelect(number);
      view.Button_ArtifactSheetSelect(number);
      artifacts().Button_ArtifactDetail_Abandon();
      EXPECT_FALSE(artifacts().ArtifactDetailA.Obj_Panel->active()) << number;
      EXPECT_FALSE(view.ArtifactDetailB.Obj_Panel->active()) << number;
      EXPECT_EQ(DB::ArtifactID_Equip.members, equipped.members) << number;
    }
  }
}

TEST_F(InventoryTest, WithNothingLeftToDrawPlayGoesOn) {
  DB::ArtifactID_Equip[1] = row::kFirstArtifact;
  // The only common artifact is already worn, so the owed start artifact has nothing to draw from.
  // The owed chest must then be passed over instead of stopping the clock.
  DB::List_ArtifactGrade_C = {row::kFirstArtifact};
  DB::ApplyStartArtifactLevel = 1;
  DrawOffers();
  EXPECT_FALSE(abilities().Obj_CanvasArtifact->active());
  EXPECT_EQ(DB::Scene_PresentAdd, "");
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(InventoryTest, AnAbandonInTheViewTakesEffectWhenItClosesAndResumesNothing) {
  const float plain_life = Mage::UnitApply_HpMax;
  DB::ArtifactID_Equip[3] = LifeArtifact().first;
  // The slot was filled directly, with no chest closed to bring the artifact into the statistics,
  // so a choice is ended in its place.
  abilities().End_Ability();
  V_ArtifactShow& view = Find<V_ArtifactShow>();

  // Going back from the running battle pauses it. The view is opened on top of that pause, which
  // is why the time scale is still 0 at the end.
  Back();
  view.Button_ArtifactShow_IN();
  Press("Obj_Artifact_Equip03");
  Back();
  EXPECT_FALSE(Try("press Obj_Button_ArtifactDetailA_Abandon")) << "the detail closes with the view";

  view.Button_ArtifactShow_IN();
  Press("Obj_Artifact_Equip03");
  Press("Obj_Button_ArtifactDetailA_Abandon");
  EXPECT_EQ(view.Obj_Artifact_Equip[3]->object().name(), "0");
  EXPECT_GT(Mage::UnitApply_HpMax, plain_life);
  Press("Obj_ButtonArtifactShow_OUT");
  EXPECT_EQ(Mage::UnitApply_HpMax, plain_life);
  EXPECT_FALSE(view.Obj_FieldArtifactShow->active());
  EXPECT_EQ(Time::scale, 0);
}

TEST_F(InventoryTest, AfterTheBattleADetailCanOnlyBeRead) {
  DB::ArtifactID_Equip[2] = row::kFirstArtifact;
  C_Battle_Manager::Battle_IsPlay = false;
  Find<V_ArtifactShow>().Button_ArtifactShow_IN_Death();
  // Slot 1 is empty and slot 2 is filled. Of the two presses only the second opens a detail, and
  // the one button left is the one that closes it.
  Press("Obj_Artifact_Equip01");
  Press("Obj_Artifact_Equip02");
  EXPECT_EQ(Do("buttons"), nlohmann::json::array({"Obj_Button_ArtifactDetailB_OUT"}));
}

TEST_F(InventoryTest, ADetailJoinsItsLinesIntoTwoRows) {
  std::string table = "이름,요구레벨,효과 설명줄 개수";
  for (int i = 0; i < 5; ++i) table += "," + std::string(col::kLineColors[i]) + "," + std::string(col::kLines[i]);
  // A row has five pairs of colour and text after its grade and line count. Lines one and two
  // share the first row of the result, the others the second. A line of XXXXX is left out, so a
  // count of 3 gives A and C, and a count of 7 stops at the five lines there are.
  const struct {
    std::string grade_count_and_lines, grade, effect;
  } cases[] = {
      {"4,0,A,a,B,b,C,c,D,d,E,e", "", ""},
      {"1,2,A,a,B,b,C,c,D,d,E,e", "<color=#E3E3E3>Common</color>", "Aa, </color>Bb</color>"},
      {"2,3,A,a,B,XXXXX,C,c,D,d,E,e", "<color=#1BA9E3>Rare</color>", "Aa</color>\nCc</color>"},
      {"4,7,A,a,B,b,C,c,D,d,E,e", "", "Aa, </color>Bb</color>\nCc, </color>Dd, </color>Ee</color>"},
  };
  const ArtifactDetail& detail = artifacts().ArtifactDetailA;
  for (const auto& c : cases) {
    DB::Dictionary_Ability = Table("artifact", table + "\nname," + c.grade_count_and_lines + "\n");
    // The table has a single row, so its id is 0.
    detail.Show_ArtifactDetail(0);
    EXPECT_EQ(detail.Text_Grade->text, c.grade);
    EXPECT_EQ(detail.Text_Effect->text, c.effect);
  }
}

TEST_F(InventoryTest, TheLearnedViewListsEachAbilityOnceHoweverOftenItIsOpened) {
  const int option = row::kFirstOption, spell = DB::List_UnitAbilityCh.front();
  // The spell is learned twice and one of its options once, which adds up to Lv 3 on one sheet.
  // Rows 371, 241 and 46 get no sheet, and the sheets keep the order in which their rows were
  // first learned.
  DB::List_AllyAbilityLearn = {91, 371, 241, spell, 1, spell, option, 46, 301};
  V_AbilityShow& view = Find<V_AbilityShow>();
  view.Button_AbilityShow_IN();
  // The view is closed and opened again, so sheets left over from the first time would appear
  // twice in the list below.
  Press("Obj_ButtonAbilityShow_OUT");
  EXPECT_EQ(DB::Scene_Present, "Battle");
  view.Button_AbilityShow_IN();
  RunFrames(2);

  std::vector<std::pair<int, std::string>> sheets;
  for (const Object* object : view.Obj_FieldAbility->children()) {
    const X_Select_Ability& sheet = *object->Get<X_Select_Ability>();
    sheets.emplace_back(sheet.Apply_AbilityID, sheet.Text_AbilityLevel->text);
  }
  EXPECT_THAT(sheets,
              ElementsAre(Pair(91, "P"), Pair(spell, "Lv 3"), Pair(1, "Lv 1"), Pair(301, "<color=#50C8C8>U</color>")));
  EXPECT_EQ(view.Obj_FieldAbilityContent->size.y, 892);
  EXPECT_EQ(view.Obj_FieldAbility->position.y, 21);
  EXPECT_EQ(Do("buttons"), nlohmann::json::array({"Obj_ButtonAbilityShow_OUT"}));
}

}  // namespace
}  // namespace spelltide
