// What a battle adds to the journal, and the page shown for each entry that it completes.

#include "database/journal.h"
#include "battle/battle_manager.h"
#include "database/gpgs_manager.h"

namespace spelltide {
namespace {

constexpr int kEndingEntry = 8;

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
  for (const int first : kJournalParts) {
    for (const int entry : JournalIds(first)) {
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
  Text_JournalEffect->text = JournalRewardText(entry);
  Obj_JournalExplain->position = JournalTextPlace(entry);
  if (const int points = EntryInt(entry, col::kJournalRewardPoints); points >= 1) AwardPoints(points);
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
