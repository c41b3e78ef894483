// The collection book: four scrolling tabs, filled once a visit.
#include <fmt/format.h>

#include "abilities/artifact_show.h"
#include "abilities/sheet_column.h"
#include "menu/display.h"
#include "menu/main_menu.h"

namespace spelltide {
namespace {

constexpr int kLastMagic = 34;
constexpr int kListedGrades = 3;
constexpr int kArtifactsInRow = 3;

// Ordinary abilities are listed from the start; core abilities only once they are in the player's
// book.
std::vector<int> KnownAbilities() {
  std::vector<int> ids = IdRange(1, row::kMagicBullet - 1);
  for (const int id : DB::AbilityRows(row::kFirstCore, row::kCoreCount)) {
    if (Contains(DB::List_Book_CoreAbility, id)) ids.push_back(id);
  }
  return ids;
}

// Going through the grades on the outside sorts by grade and keeps the given order within each:
// grades 2, 1, 2 come out as second, first, third. An artifact with a grade outside 1 to
// kListedGrades is left out, and so out of the count too.
std::vector<int> FoundByGrade(const std::vector<int>& artifacts) {
  std::vector<int> found;
  for (int grade = 1; grade <= kListedGrades; ++grade) {
    for (const int id : artifacts) {
      if (Contains(DB::List_Book_Artifact, id) && DB::Dictionary_Ability.Int(id, col::kRequiredLevel) == grade) {
        found.push_back(id);
      }
    }
  }
  return found;
}

}  // namespace

// FillArtifactTab adds sheets without removing earlier ones, so a second call on the same scene
// would show them twice.
void A_MainMenuInformation::Book_Information() {
  FillSheetTab(kBookItems, IdRange(row::kFirstBookItem, row::kLastBookItem));
  FillSheetTab(kBookAbilities, KnownAbilities());
  FillSheetTab(kBookMagic, IdRange(row::kMagicBullet, kLastMagic));
  FillArtifactTab();
  BookInf(kBookItems);
}

void A_MainMenuInformation::FillSheetTab(BookTab tab, const std::vector<int>& ids) {
  FillSheetColumn(*Obj_FieldBook_Content[tab], *Obj_FieldBook_Entries[tab], Obj_Ability, ids);
}

void A_MainMenuInformation::FillArtifactTab() {
  const std::vector<int> all = DB::AbilityRows(row::kFirstArtifact, row::kArtifactCount);
  const std::vector<int> found = FoundByGrade(all);
  Text_BookArifactNum->text = fmt::format("{}/{}", found.size(), all.size());
  Obj_FieldBook_ArtifactZeroExplain->SetActive(found.empty());

  // Rounds up, so a part-filled row counts: 7 artifacts give 9 / 3 = 3 rows, and none give 0.
  const int rows = (std::ssize(found) + kArtifactsInRow - 1) / kArtifactsInRow;
  const float length = AtLeast(37 + 252.0f * rows, kSheetColumnHeight);
  // Half of what does not fit in the window. The content moves down by it and the entries up by
  // it, so the two shifts cancel out and the first row keeps its place however long the list is.
  const float half_hidden = RoundToInt(length - kSheetColumnHeight) / 2;
  Object &content = *Obj_FieldBook_Content[kBookArtifacts], &entries = *Obj_FieldBook_Entries[kBookArtifacts];
  content.size.y = length;
  content.position = {0, -half_hidden, 0};
  entries.position = {0, half_hidden, 0};
  entries.SetScale(0.9f);  // rows 280 apart take 252 of the length

  for (int k = 0; k < std::ssize(found); ++k) {
    // Three to a row, downwards: the fifth artifact, k = 4, has column 1 and row 1 and lands at
    // (0, 30).
    const Vec3 at{-195 + 195.0f * (k % kArtifactsInRow), 310 - 280.0f * (k / kArtifactsInRow), 0};
    Object& sheet = entries.Instantiate(Obj_Artifact, at);
    // The id reaches the sheet only through its name, so this has to come before Start_Artifact.
    sheet.SetName(found[k]);
    sheet.Get<X_Select_Artifact>()->Start_Artifact();
    sheet.SetActive(true);
  }
}

void A_MainMenuInformation::BookInf(int PJournalID) {
  // A number that is not a tab is ignored, which leaves the present tab open. Otherwise the loop
  // turns on exactly one page and turns off the rest.
  if (PJournalID < kBookItems || PJournalID > kBookArtifacts) return;
  for (int tab = kBookItems; tab <= kBookArtifacts; ++tab) {
    Obj_FieldGroundBook[tab]->SetActive(tab == PJournalID);
    menu::ShowTab(Obj_ButtonBook[tab], tab == PJournalID);
  }
  Text_BookArifactNum->color = PJournalID == kBookArtifacts ? Color{1, 0.9f, 0.6f} : Grey(0.4f);
}

void A_MainMenuInformation::Button_Book_IN() { Open(Obj_FieldBook, Obj_ButtonBook_IN); }

void A_MainMenuInformation::Button_Book_OUT() {
  Close(Obj_FieldBook, Obj_ButtonBook_OUT);
  Script_ArtifactShow->ArtifactDetailB.Hide();  // the back key reaches under it
}

void A_MainMenuInformation::Button_Book(BookTab tab) {
  PlayTap();
  BookInf(tab);
}

}  // namespace spelltide
