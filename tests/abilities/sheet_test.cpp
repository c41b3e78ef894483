/*
 * Shows ability sheets as the various screens would and checks the text, colours and buttons they
 * end up with, then the life that a pick gives back. A sheet takes its contents from the static
 * lists in `DB` when it is switched on, so the lists are written first, the sheet is toggled, and
 * its widgets are read last. `SetUp` opens a level-up beforehand, and the last test goes on to
 * `Pick` to see a choice carried out.
 */
#include "abilities/choice_fixture.h"
#include "database/rows.h"

namespace spelltide {
namespace {

using namespace ::testing;
using Mage = C_Battle_AllyUnit;

constexpr int kIntellect = 1;                // a basic ability of five levels and two lines, with no characteristic
constexpr int kBarrage = row::kFirstOption;  // an option of the bolt, of three levels

class SheetTest : public ChoiceFixture {
 protected:
  void SetUp() override {
    ChoiceFixture::SetUp();
    // Narrowed to one ability before the level-up, which makes its offer from this list.
    DB::List_AllyAbilityPossible = {kIntellect};
    LevelUp();
  }

  // Fills `sheet` afresh for `id` as the screen of `present` would, with `id` learned `learned` times.
  static X_Select_Ability& Fill(Object& sheet, std::string_view present, int id, int learned) {
    DB::Scene_Present = std::string(present);
    // The level held is the number of times the id stands in this list: four copies mean level 4,
    // and 0 leaves it empty.
    DB::List_AllyAbilityLearn.assign(learned, id);
    DB::List_AbilitySelect = {id};
    // The menu's sheet carries the ability id itself as its name; elsewhere the name is a place in
    // `List_AbilitySelect`, whose single entry is at 0.
    sheet.SetName(present == view_name::kMainMenu ? id : 0);
    sheet.SetActive(false);
    sheet.SetActive(true);
    return *sheet.Get<X_Select_Ability>();
  }

  static int Lines(const X_Select_Ability& sheet) {
    const std::string& text = sheet.Text_AbilityEffect->text;
    return text.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(text, '\n'));
  }
};

// In battle the sheet speaks of the level a pick would bring, so four learned reads as 5, the last
// one and hence green. `AbilityShow` tells the level already held, two learned being 2, and the
// menu gives the highest level though nothing is learned.
TEST_F(SheetTest, EachScreenShowsTheLevelItStandsFor) {
  const struct {
    std::string_view present;
    int id, learned;
    std::string marks;
    int lines;
  } cases[] = {
      {"Battle", kIntellect, 0, "Lv 1", 2},
      {"Battle", kIntellect, 1, "Lv 2", 3},
      {"Battle", kIntellect, 4, "<color=#00FF00>级别 5</color>", 3},
      {"AbilityShow", kIntellect, 2, "Lv 2", 2},
      {"AbilityShow", kIntellect, 5, "<color=#00FF00>级别 5</color>", 2},
      {"MainMenu", kIntellect, 0, "<color=#00FF00>最大级别5</color>", 2},
      {"Battle", row::kMagicBullet, 0, "Lv 1", 3},
      {"AbilityShow", row::kMagicBullet, 1, "Lv 1", 2},
      {"Battle", row::kHealOffer, 0, "", 2},
      {"Battle", row::kFirstCombination, 0, "P", 3},
      {"Battle", row::kFirstCore, 0, "<color=#50C8C8>U</color>", 3},
  };
  Object& sheet = C_Battle_Manager::List_AbilitySheet_Empty[0];
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.present << " " << c.id << " learned " << c.learned);
    const X_Select_Ability& shown = Fill(sheet, c.present, c.id, c.learned);
    EXPECT_EQ(shown.Text_AbilityLevel->text, c.marks);
    EXPECT_EQ(Lines(shown), c.lines);
    EXPECT_EQ(sheet.Get<Button>()->interactable, c.present == "Battle");
  }
}

TEST_F(SheetTest, AnOptionShowsWhatIsTakenOfItAndGreysOnceComplete) {
  ASSERT_EQ(DB::Dictionary_Ability.Int(kBarrage, col::kMaxLevel), 3);
  Object& sheet = C_Battle_Manager::List_AbilityChSheet_Empty[0];
  sheet.SetParent(*abilities().Obj_FieldAbility);
  const auto base_portrait = DB::SpriteList_AbilityPortrait[DB::Dictionary_Ability.Int(kBarrage, col::kBaseAbility)];

  // `once` and `complete` are the same component, so the first filling has to be checked before
  // the second overwrites it.
  const X_Select_Ability& once = Fill(sheet, "Battle", kBarrage, 1);
  EXPECT_EQ(once.Text_AbilityLevel->text, "<color=#FFFFC8>● ○ ○</color>");
  EXPECT_TRUE(once.Obj_AbilityEffect->active());
  EXPECT_FALSE(once.Obj_AbilityEffect_Master->active());
  EXPECT_TRUE(sheet.Get<Button>()->interactable);
  EXPECT_EQ(once.Img_AbilityPortrait->sprite, base_portrait);
  EXPECT_EQ(once.Img_AbilityPortrait->color, Color::Bytes(255, 147, 255)) << "the tint of its kind, 2";

  const X_Select_Ability& complete = Fill(sheet, "Battle", kBarrage, 3);
  EXPECT_EQ(complete.Text_AbilityLevel->text, "<color=#FFFFFF>● ● ●</color>");
  EXPECT_FALSE(complete.Obj_AbilityEffect->active());
  EXPECT_TRUE(complete.Obj_AbilityEffect_Master->active());
  EXPECT_FALSE(sheet.Get<Button>()->interactable);
  EXPECT_EQ(complete.Img_AbilityPortrait->color, Color::Bytes(182, 182, 182));
}

// A fifth of a life of 1000 is 200, paid out when the mage is rebuilt; the heal offer gives a quarter, up to the full.
TEST_F(SheetTest, APickThatRaisesTheLifeHealsByAsMuch) {
  constexpr int kVitality = 2;
  const auto [id, percent] = RowWith(DB::AllyUnitVar_HpMaxRatioU, {kVitality});
  ASSERT_EQ(percent, 20);
  DB::Scene_Present = "Battle";
  DB::List_AllyAbilityLearn.clear();
  DB::List_AbilitySelect = {id};
  Object& sheet = C_Battle_Manager::List_AbilitySheet_Empty[0];
  sheet.SetActive(false);
  sheet.SetActive(true);
  Mage::UnitApply_HpMax = 1000;
  Mage::Unit_Hp = 100;
  Pick(0);
  // 100 plus 20 percent of 1000 is 300. The new maximum is checked first, because a lower one
  // would cut the heal short.
  ASSERT_GE(Mage::UnitApply_HpMax, 300);
  EXPECT_EQ(Mage::Unit_Hp, 300);

  DB::List_AllyAbilityPossible = {row::kHealOffer};
  V_Ability_Manager::Armageddon_LevelON = 1;
  DB::AllyUnitGlobal_Level = 21;
  // One point short of full, so a quarter of the maximum would overshoot and the cap is what gets
  // tested.
  Mage::Unit_Hp = Mage::UnitApply_HpMax - 1;
  LevelUp();
  Pick(0);
  EXPECT_EQ(Mage::Unit_Hp, Mage::UnitApply_HpMax);
}

}  // namespace
}  // namespace spelltide
