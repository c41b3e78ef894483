// Every label that a screen fills from the name table by its place in a group finds a text there, in both languages.
// Texts that screens take by a fixed row are checked over the tables alone.
#include <fmt/format.h>

#include <utility>
#include <vector>

#include "battle/battle_manager.h"
#include "menu/menu_fixture.h"

namespace spelltide {
namespace {

using Groups = std::vector<std::pair<col::Name, const TextGroup*>>;

// The place in a group is the row in the table: slot 3 of a group needs a text in row 3 of its
// column. Both tables are read by name here, so the language that the running game shows plays no
// part.
void ExpectEveryLabelHasItsText(const Groups& groups) {
  const Table english = Z_CSVReader::Read("Eng_Dictionary_Name"), korean = Z_CSVReader::Read("Kor_Dictionary_Name");
  for (const auto& [column, group] : groups) {
    int labels = 0;
    for (int row = 0; row < std::ssize(*group); ++row) {
      // A null slot belongs to no label, so its row may stay blank in the tables.
      if (!(*group)[row]) continue;
      ++labels;
      SCOPED_TRACE(fmt::format("{} row {}", column, row));
      EXPECT_FALSE(english.Text(row, column).empty());
      EXPECT_FALSE(korean.Text(row, column).empty());
    }
    // A group that is empty or holds nothing but null slots would pass the loop without a single
    // check, so it has to fail here.
    EXPECT_GT(labels, 0) << column << " shows nothing";
  }
}

TEST_F(MenuTest, EveryMenuAndBattleLabelHasATextInBothLanguages) {
  Enter();
  const A_MainMenuInformation& screens = menu();
  ExpectEveryLabelHasItsText({{col::kMainMenu, &screens.Array_TextLanguage_MainMenu},
                              {col::kAutoSave, &screens.Array_TextLanguage_AutoSave},
                              {col::kClassChoice, &screens.Array_TextLanguage_Class},
                              {col::kAreaChoice, &screens.Array_TextLanguage_Area},
                              {col::kResearch, &screens.Array_TextLanguage_Research},
                              {col::kExperiment, &screens.Array_TextLanguage_Expleriment},
                              {col::kOption, &screens.Array_TextLanguage_Option},
                              {col::kCloud, &screens.Array_TextLanguage_GoogleCloud},
                              {col::kBook, &screens.Array_TextLanguage_Book},
                              {col::kJournal, &screens.Array_TextLanguage_Journal},
                              {col::kExit, &screens.Array_TextLanguage_Exit}});

  // The battle labels belong to C_Battle_Manager, so the battle is started before its groups are
  // looked up.
  Do("battle 91 1");
  const C_Battle_Manager& battle = Find<C_Battle_Manager>();
  ExpectEveryLabelHasItsText({{col::kBattleInterface, &battle.Array_TextLanguage_BattleInterface},
                              {col::kExit, &battle.Array_TextLanguage_Exit}});
}

}  // namespace
}  // namespace spelltide
