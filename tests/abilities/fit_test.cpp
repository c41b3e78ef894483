/*
 * Draws the ability, option, combination and artifact views in each of two languages with the
 * clock stopped, row by row. Each showing lasts one frame, long enough to be measured, and the
 * test ends by asking the game which pictures were missing and which texts overflowed.
 */
#include "abilities/artifact_manager.h"
#include "abilities/choice_fixture.h"

namespace spelltide {
namespace {

class SheetFitTest : public ChoiceFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The options are set before the base SetUp, which already enters the field with them.
    options.korean = GetParam();
    options.draws = true;
    ChoiceFixture::SetUp();
    Time::scale = 0;
    Do("stats");
  }

  void ShowOnSheet(const Pool& sheets, int id) {
    DB::List_AbilitySelect = {id};
    DB::List_AllyAbilityLearn = {id};  // a second level shows one more line
    // An option is shown as not yet learned, so the list filled above is emptied again.
    if (id >= row::kFirstOption) DB::List_AllyAbilityLearn.clear();
    Object& sheet = sheets[0];
    sheet.position = {};
    sheet.SetName(0);
    sheet.SetParent(scene().canvas());
    sheet.SetActive(true);
    RunFrames(1);
    sheet.SetActive(false);
  }
};

TEST_P(SheetFitTest, EveryRowHasItsPictureAndFitsWhereItIsShown) {
  for (const auto& [first, last] : {std::pair{1, row::kLastBasic},
                                    {row::kFirstClass, row::kFirstArtifact - 1},
                                    {row::kFirstCore, row::kLastBookItem}}) {
    for (int id = first; id <= last; ++id) {
      if (!DB::Dictionary_Ability.Text(id, col::kName).empty())
        ShowOnSheet(C_Battle_Manager::List_AbilitySheet_Empty, id);
    }
  }
  for (const int id : DB::AbilityRows(row::kFirstOption, row::kOptionCount)) {
    ShowOnSheet(C_Battle_Manager::List_AbilityChSheet_Empty, id);
  }

  for (const int id : DB::AbilityRows(row::kFirstCombination, row::kCombinationCount)) {
    // Making this row the only combination on offer ties the screen to its own ingredients. A
    // frame after each press also measures the state with just one of them picked.
    C_Battle_Manager::List_AbilityFunction_ApplyID = {id};
    abilities().Start_AbilityFunction();
    for (const col::Name ingredient : col::kIngredients) {
      abilities().Button_AbilityFunction(DB::Dictionary_Ability.Int(id, ingredient));
      RunFrames(1);
    }
  }

  V_Artifact_Manager& artifacts = Find<V_Artifact_Manager>();
  for (const int id : DB::AbilityRows(row::kFirstArtifact, row::kArtifactCount)) {
    // Slot 1 is overwritten on each pass, so the equipment field and the detail both show the
    // artifact being measured.
    DB::ArtifactID_Equip[1] = id;
    ShowEquipment(artifacts.Obj_Artifact_Equip);
    artifacts.ArtifactObtain.Show_ArtifactDetail(id);
    RunFrames(1);
  }

  const nlohmann::json stats = Do("stats");
  EXPECT_EQ(stats["missing"], nlohmann::json::array());
  EXPECT_EQ(stats["overflowing"], nlohmann::json::array());
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetFitTest, ::testing::Bool(),
                         [](const auto& korean) { return korean.param ? "Korean" : "English"; });

}  // namespace
}  // namespace spelltide
