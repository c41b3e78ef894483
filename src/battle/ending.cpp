// The ending: four pictures, turned by a tap, between the journal's last page and the result screen.
#include "battle/battle_manager.h"
#include "battle/rewards.h"
#include "database/gpgs_manager.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr int kLastSheet = decltype(DB::Sprite_Ending)::kLast;
constexpr int kFadeSteps = 40;

}  // namespace

// The journey's last page has been saved by now, so the ending will not come again: what it counts and pays is saved
// as it happens, lest closing the game on the way lose it for good.
Routine C_Battle_Manager::Fade_EndingA() {
  ++DB::Game_JournalLevel;
  Script_GPGSManager->SaveLocalData();
  Obj_FadeEnding_Back_White->SetActive(true);
  co_await FadeIn(*Img_FadeEnding_Back_White, kFadeSteps);
  Obj_ArmageddonGround_Destroy->SetActive(true);
  Obj_FadeEnding_Back_Black->SetActive(true);
  Obj_EndingSheet->SetActive(true);
  co_await ShowEndingSheet(0);
}

Routine C_Battle_Manager::ShowEndingSheet(int sheet) {
  Img_EndingSheet->sprite = DB::Sprite_Ending[sheet];
  co_await FadeIn(*Img_EndingSheet, kFadeSteps);
  SetPressable(Obj_EndingSheet, true);
  Obj_EndingHint->SetActive(true);
}

void C_Battle_Manager::Button_EndingExit() {
  SetPressable(Obj_EndingSheet, false);
  Obj_EndingHint->SetActive(false);
  if (EndingNum > kLastSheet) return;
  if (++EndingNum <= kLastSheet) {
    Start(&C_Battle_Manager::Fade_Ending, EndingNum);
  } else {
    Start(&C_Battle_Manager::Fade_EndingExit);
  }
}

Routine C_Battle_Manager::Fade_Ending(int sheet) {
  if (sheet == kLastSheet) {
    Script_SoundManager->Audio_BGM->SetVolume(0);
    Script_SoundManager->PlaySound(Sound::UI, 3);
  }
  co_await FadeOut(*Img_EndingSheet, kFadeSteps);
  co_await ShowEndingSheet(sheet);
}

Routine C_Battle_Manager::Fade_EndingExit() {
  Obj_FadeEnding_Back_White->SetActive(false);
  co_await FadeOut(*Img_EndingSheet, kFadeSteps);
  Obj_EndingSheet->SetActive(false);

  AwardPoints(kEndingPoints);
  Script_GPGSManager->SaveLocalData();
  RewardPoint_Practice = EndingPractice(RewardPoint);
  for (Text* text : {Text_DeathTitle, Text_DeathExplain, Text_AreaBestScore, Text_DeathCharacterLv}) text->text.clear();
  Obj_DeathExplainSlip->SetActive(false);
  ShowCellPoint();
  Obj_EndingPortrait->SetActive(true);
  Start(&C_Battle_Manager::Fade_OUT);
}

}  // namespace spelltide
