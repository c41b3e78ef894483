// The area panel, and the three ways into a battle: a new one, one behind a fee, and one that was autosaved.
#include <fmt/format.h>

#include "abilities/ability_manager.h"
#include "database/gpgs_manager.h"
#include "database/journal.h"
#include "database/saved_battle.h"
#include "database/texts.h"
#include "menu/display.h"
#include "menu/main_menu.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Journal entry k opens area k + 1, and with it all before.
int HighestOpenArea() {
  // Area 1 needs no entry. The loop does not stop at a gap: with entries 1 and 3 complete but not
  // 2, the result is 4.
  int highest = 1;
  for (int entry = 1; entry < row::kAreas; ++entry) {
    if (IsJournalComplete(entry)) highest = entry + 1;
  }
  return highest;
}

// The whole must not be 0, since 0 / 0 is not a number and cannot be clamped.
float Share(int done, int whole) { return Clamp(static_cast<float>(done) / static_cast<float>(whole), 0, 1); }

void ShowArrow(Object* button, bool enabled) {
  SetPressable(button, enabled);
  button->Find<Image>()->color = White(enabled ? 1 : 0.4f);
}

}  // namespace

void A_MainMenuInformation::Areas_Information() {
  // This bound is the number of areas, not of open ones. The stop at the highest open area comes
  // from the right arrow, which Area_Information disables there, so Game_AreaMaxNum has to be set
  // before that call.
  DB::Game_AreaID = std::clamp(DB::Game_AreaID, 1, row::kAreas);
  DB::Game_AreaMaxNum = HighestOpenArea();
  Area_Information(DB::Game_AreaID);
}

void A_MainMenuInformation::Area_Information(int PAreaID) {
  const Table& table = DB::Dictionary_Explain;
  const auto text = [&](col::Name column) { return table.Text(PAreaID, column); };
  const int best = DB::Array_AreaBestScoreNum.at(PAreaID);

  Text_AreaName->text = text(col::kAreaName);
  if (const std::string record = text(col::kAreaRecord); record == cell::kSurvivalTime) {
    // From 6000 seconds on the minutes have three digits, and the text moves 10 to the right; 5999
    // still counts as 99 minutes.
    Obj_AreaBestScore->position = {best / 60 >= 100 ? 10.0f : 0, -48, 0};
    Text_AreaBestScore->text = RecordText(best);
  } else if (record == cell::kKillCount) {
    Text_AreaBestScore->text = fmt::format("최고 처치횟수 : {}", best);
  }
  Text_AreaExplain->text = table.Lines(PAreaID, col::kAreaLines);

  const int goal = table.Int(PAreaID, col::kAreaResults[2]), far_goal = table.Int(PAreaID, col::kAreaResults[3]);
  // The second bar starts where the first is full. With goals of 600 and 900, a best of 750 fills
  // the first and half of the second; a best of 300 half fills the first, and the second is
  // clamped from -1 to 0.
  Img_AreaProgressBar_A->fill_amount = Share(best, goal);
  Img_AreaProgressBar_B->fill_amount = Share(best - goal, far_goal - goal);
  // The first mark is at 1 second, so it reads 0 and lights up with any record above zero. A goal
  // of 600 reads 10. Labels are counted from 1.
  for (int mark = 1; const int seconds : {1, goal, far_goal}) {
    Text& label = *Text_AreaProgressBar[mark++];
    label.text = std::to_string(seconds / 60);
    label.color = best >= seconds ? Color::Bytes(80, 255, 80) : Color::Bytes(100, 100, 100);
  }

  const int bonus = table.Int(PAreaID, col::kAreaPointRate);
  Text_AreaPointBonus->text = bonus < 1 ? "" : fmt::format("{} +{}%", DB::Label(col::kAreaChoice, 2), bonus);
  Text_AreaEffect->text = text(col::kAreaEffect);
  Img_AreaPortrait->sprite = DB::SpriteList_AreaPortrait[PAreaID];
  ShowArrow(Obj_ButtonAreaMoveL, PAreaID > 1);
  ShowArrow(Obj_ButtonAreaMoveR, PAreaID < DB::Game_AreaMaxNum);
}

void A_MainMenuInformation::Button_FieldArea_IN() { Open(Obj_FieldArea, Obj_ButtonFieldArea_IN); }

void A_MainMenuInformation::Button_FieldArea_OUT() {
  Close(Obj_FieldArea, Obj_ButtonFieldArea_OUT);
  Obj_FieldAreaSpecialSheet->SetActive(false);  // the back key reaches under it
}

void A_MainMenuInformation::Button_AreaMoveL() { MoveArea(Obj_ButtonAreaMoveL, -1); }

void A_MainMenuInformation::Button_AreaMoveR() { MoveArea(Obj_ButtonAreaMoveR, 1); }

void A_MainMenuInformation::MoveArea(Object* button, int step) {
  Script_SoundManager->Click(button);
  DB::Game_AreaID = std::clamp(DB::Game_AreaID + step, 1, row::kAreas);
  Area_Information(DB::Game_AreaID);
}

void A_MainMenuInformation::Button_AreaStart() {
  if (leaving_) return;
  if (SelectClassID == 0) return Button_FieldArea_OUT();  // back to the classes, which lie beneath
  // The special area does not start from here: its sheet has a start button of its own, which
  // takes the fee.
  if (DB::Game_AreaID == kSpecialArea) return OpenSpecialSheet();
  StartBattle(Obj_ButtonAreaStart);
}

void A_MainMenuInformation::OpenSpecialSheet() {
  menu::ShowPrice(Obj_ButtonFieldAreaSpecialSheet_Start, Text_AreaSpecialSheet_Start, Text_AreaSpecialSheet_Cost,
                  DB::Game_Point >= kSpecialAreaFee);
  ShowPoints();
  Obj_FieldAreaSpecialSheet->SetActive(true);
}

void A_MainMenuInformation::Button_AreaSpecialSheet_Start() {
  // leaving_ is set by StartBattle below, so a second press cannot take the fee twice. The points
  // are compared again here, whatever state the button was shown in.
  if (leaving_ || DB::Game_AreaID != kSpecialArea || DB::Game_Point < kSpecialAreaFee) return;
  DB::Game_Point -= kSpecialAreaFee;
  ShowPoints();
  // Saved before the battle starts, so that the fee is on record by then.
  Save();
  StartBattle(Obj_ButtonFieldAreaSpecialSheet_Start);
}

void A_MainMenuInformation::Button_AreaSpecialSheet_OUT() {
  Close(Obj_FieldAreaSpecialSheet, Obj_ButtonFieldAreaSpecialSheet_OUT);
}

// Needs a selected class. Setting leaving_ first makes the other ways into a battle ignore any
// further press.
void A_MainMenuInformation::StartBattle(Object* button) {
  leaving_ = true;
  Script_SoundManager->Click(button);
  // A mastered class fights under a higher number, which Create_Class turns back into the plain
  // one.
  DB::Game_BattleClassID = BattleFormOf(SelectClassID);
  DB::List_AllyAbilityLearn.push_back(DB::Game_BattleClassID);
  Script_AbilityManager->Start_Ability();
}

void A_MainMenuInformation::Button_AutoSave_IN() {
  // Tests and sets the flag in one step, so only the first press gets through.
  if (std::exchange(leaving_, true)) return;
  Script_SoundManager->Click(Obj_ButtonAutoSave_IN);
  DB::Game_IsLoadAutoSave = true;
  // The area comes from the saved battle, as the panel may be showing another. No class is picked
  // here, and Start_Ability is passed over.
  DB::Game_AreaID = DB::Array_Int_AutoSaveGame[SavedBattle::kArea];
  Script_AbilityManager->SceneMove_BattleField();
}

void A_MainMenuInformation::Button_AutoSave_OUT() {
  // Without this test, a press just after the battle was accepted would reset the save that it is
  // about to load.
  if (leaving_) return;
  DB::Game_IsLoadAutoSave = false;
  Close(Obj_FieldAutoSave, Obj_ButtonAutoSave_OUT);
  Script_GPGSManager->AutoSaveLocalData_SaveReset();
}

}  // namespace spelltide
