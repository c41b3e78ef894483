// What a battle adds to the journal, and the page shown for each entry that it completes.
#include <fmt/format.h>

#include "battle/battle_manager.h"
#include "database/gpgs_manager.h"

namespace spelltide {
namespace {

constexpr int kEndingEntry = 8;
constexpr int kAreaOpenedLabel = 4, kPointsLabel = 5;  // rows of the name table's journal column

struct Journal {
  int first_entry, count_row;
};
constexpr Journal kJournals[] = {{1, 0}, {row::kFirstKillJournal, 1}};

int EntryInt(int entry, col::Name column) { return DB::Dictionary_Explain.Int(entry, column); }

// Tells whether this battle has completed the entry.
bool AdvanceEntry(int entry) {
  int& progress = DB::Array_JournalProgress.at(entry);
  const int goal = EntryInt(entry, col::kJournalGoalA);
  if (progress >= goal) return false;

  const std::string kind = DB::Dictionary_Explain.Text(entry, col::kJournalGoalKind);
  if (kind == cell::kSurvivalCount) {
    if (DB::Game_DeathTime >= EntryInt(entry, col::kJournalGoalB) * 60) ++progress;
  } else if (kind == cell::kKillCount) {
    progress = std::clamp(progress + DB::Game_DeathMonsterNum, 0, goal);
  }
  return progress >= goal;
}

}  // namespace

void C_Battle_Manager::AdvanceJournal() {
  for (const Journal& journal : kJournals) {
    const int end = journal.first_entry + EntryInt(journal.count_row, col::kJournalCount);
    for (int entry = journal.first_entry; entry < end; ++entry) {
      if (EntryInt(entry, col::kJournalArea) == DB::Game_AreaID && AdvanceEntry(entry)) {
        List_ApplyJournalID.push_back(entry);
      }
    }
  }
  ending_due_ = Contains(List_ApplyJournalID, kEndingEntry);
}

// An entry is completed only once, so the points of pages still to be shown go into the files with it: closing the game
// half way through them loses nothing.
void C_Battle_Manager::SaveWithJournalRewards() {
  const int paid = DB::Game_Point;
  for (int entry : List_ApplyJournalID) DB::Game_Point += EntryInt(entry, col::kJournalRewardPoints);
  Script_GPGSManager->SaveLocalData();
  DB::Game_Point = paid;
}

void C_Battle_Manager::ShowNextJournalPage() {
  if (List_ApplyJournalID.empty()) {
    return Start(ending_due_ ? &C_Battle_Manager::Fade_EndingA : &C_Battle_Manager::Fade_OUT);
  }
  const int entry = List_ApplyJournalID.front();
  List_ApplyJournalID.erase(List_ApplyJournalID.begin());
  Start(&C_Battle_Manager::Fade_Journal, entry);
}

Routine C_Battle_Manager::Fade_Journal(int entry) {
  Obj_FadeJournal_Front->SetActive(true);
  co_await FadeIn(*Img_FadeJournal_Front, 30);

  Obj_ArmageddonGround_Destroy->SetActive(true);
  Obj_FadeJournal_Back->SetActive(true);
  Obj_FieldJournal->SetActive(true);
  Text_JournalName->text = DB::Dictionary_Explain.Text(entry, col::kJournalName);
  Text_JournalExplain->text = DB::Dictionary_Explain.Lines(entry, col::kJournalLines);
  Img_JournalPortrait->sprite = DB::SpriteList_JournalPortrait[entry];
  PayJournalReward(entry);
  SaveWithJournalRewards();

  co_await FadeOut(*Img_FadeJournal_Front, 40);
  Obj_FadeJournal_Front->SetActive(false);
  SetPressable(Obj_FieldJournal, true);
}

// The area is only announced: the menu works out which are open from the journal's progress.
void C_Battle_Manager::PayJournalReward(int entry) {
  const int area_before = EntryInt(entry, col::kJournalRewardArea);
  const int points = EntryInt(entry, col::kJournalRewardPoints);
  std::string& lines = Text_JournalEffect->text;
  lines.clear();
  if (area_before >= 1 && area_before < row::kAreas) {
    lines += fmt::format("<color=#96FF32>{} : {}</color>\n", DB::Label(col::kJournal, kAreaOpenedLabel),
                         DB::Dictionary_Explain.Text(area_before + 1, col::kAreaName));
  }
  if (points >= 1) {
    lines += fmt::format("<color=#50C8C8>{} +{}</color>", DB::Label(col::kJournal, kPointsLabel), points);
    AwardPoints(points);
  }
  Obj_JournalExplain->position = {0, area_before >= 1 && points >= 1 ? -315.0f : -290.0f, 0};
}

void C_Battle_Manager::Button_JournalExit() {
  SetPressable(Obj_FieldJournal, false);
  Start(&C_Battle_Manager::Fade_JournalExit);
}

Routine C_Battle_Manager::Fade_JournalExit() {
  Obj_FadeJournal_Front->SetActive(true);
  co_await FadeIn(*Img_FadeJournal_Front, 20);
  Obj_FieldJournal->SetActive(false);
  Obj_FadeJournal_Front->SetActive(false);
  ShowNextJournalPage();
}

}  // namespace spelltide
