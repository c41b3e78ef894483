// The journal: two tabs of entries, each covered until battles have reached its goal.
#include <fmt/format.h>

#include <numeric>

#include "abilities/ability_rows.h"
#include "menu/display.h"
#include "menu/main_menu.h"

namespace spelltide {
namespace {

// `area_code` is the area before the one that is opened.
std::string RewardText(int area_code, int points) {
  std::string text;
  if (area_code >= 1 && area_code < row::kAreas) {
    const std::string name = DB::Dictionary_Explain.Text(area_code + 1, col::kAreaName);
    text = Colored("96FF32", DB::Label(col::kJournal, 4) + " : " + name + (area_code == 1 ? " " : "")) + "\n";
  }
  if (points > 0) text += Colored("50C8C8", fmt::format("{} +{}", DB::Label(col::kJournal, 5), points));
  return text;
}

}  // namespace

std::vector<int> A_MainMenuInformation::JournalIds(int first) {
  std::vector<int> ids(std::max(0, DB::Dictionary_Explain.Int(first == 1 ? 0 : 1, col::kJournalCount)));
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

void A_MainMenuInformation::Journal_Information(int JournalNum) {
  Object* entry = Array_JournalButton.at(JournalNum);
  const bool reached =
      DB::Array_JournalProgress[JournalNum] >= DB::Dictionary_Explain.Int(JournalNum, col::kJournalGoalA);
  menu::Enable(entry, reached);
  entry->child(2).SetActive(!reached);
  if (!reached) return;
  entry->child(0).Get<Image>()->sprite = DB::SpriteList_JournalPortrait[JournalNum];
  entry->child(1).Get<Text>()->text = DB::Dictionary_Explain.Text(JournalNum, col::kJournalName);
}

void A_MainMenuInformation::ShowJournalTab(bool first) {
  menu::ShowTab(Obj_ButtonJournalASelect, first);
  menu::ShowTab(Obj_ButtonJournalBSelect, !first);
  Obj_FieldJournalA->SetActive(first);
  Obj_FieldJournalB->SetActive(!first);
}

void A_MainMenuInformation::Button_JournalASelect() {
  PlayTap();
  ShowJournalTab(true);
}

void A_MainMenuInformation::Button_JournalBSelect() {
  PlayTap();
  ShowJournalTab(false);
}

void A_MainMenuInformation::Button_FieldJournal_IN() { Open(Obj_FieldJournal, Obj_ButtonFieldJournal_IN); }

void A_MainMenuInformation::Button_FieldJournal_OUT() { Close(Obj_FieldJournal, Obj_ButtonFieldJournal_OUT); }

void A_MainMenuInformation::Button_JournalShow(Object* PObjJournal, int PJournalID) {
  const int area_code = DB::Dictionary_Explain.Int(PJournalID, col::kJournalRewardArea);
  const int points = DB::Dictionary_Explain.Int(PJournalID, col::kJournalRewardPoints);
  Text_JournalName->text = DB::Dictionary_Explain.Text(PJournalID, col::kJournalName);
  Text_JournalExplain->text = DB::Dictionary_Explain.Lines(PJournalID, col::kJournalLines);
  Text_JournalEffect->text = RewardText(area_code, points);
  Obj_JournalExplain->position = {0, area_code < 1 || points < 1 ? -290.0f : -315.0f, 0};  // under the rewards
  Img_JournalPortrait->sprite = DB::SpriteList_JournalPortrait[PJournalID];
  Open(Obj_FieldJournalShow, PObjJournal);
}

void A_MainMenuInformation::Button_JournalShow_OUT() { Close(Obj_FieldJournalShow, Obj_ButtonFieldJournalShow_OUT); }

}  // namespace spelltide
