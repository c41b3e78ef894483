// The camera, the back key, the pause panel and the quit dialog.
#include <fmt/format.h>

#include "abilities/ability_show.h"
#include "abilities/artifact_show.h"
#include "battle/battle_manager.h"
#include "engine/application.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

bool IsChoiceOpen() {
  constexpr std::string_view kChoices[] = {choice_name::kLevelUp, choice_name::kCharacteristic, choice_name::kArtifact,
                                           choice_name::kCombination};
  return Contains(kChoices, DB::Scene_PresentAdd);
}

}  // namespace

void C_Battle_Manager::Update() {
  object().scene().camera().position = AtDepth(Obj_UnitAlly->WorldPosition().xy(), 0);
  if (host().device.is_android && Application::BackKeyPressed()) GoBack();
}

void C_Battle_Manager::GoBack() {
  if (Obj_CanvasGameExit->active()) {
    Button_GameExit_OUT();
  } else if (Script_AbilityShow->Obj_FieldAbilityShow->active()) {
    Script_AbilityShow->Button_AbilityShow_OUT();
  } else if (Script_ArtifactShow->Obj_FieldArtifactShow->active()) {
    Script_ArtifactShow->Button_ArtifactShow_OUT();
  } else if (Obj_FieldStop->active()) {
    Button_StopExit();
  } else {
    Button_StopGamePlay();
  }
}

void C_Battle_Manager::Button_StopGamePlay() {
  if (!Battle_IsPlay || IsStopGame || !StartStopGame) return;
  IsStopGame = true;
  const auto label = [](int row) { return DB::Label(col::kBattleInterface, row); };
  Text_Stop_CharacterLevel->text = fmt::format("{} : {}", label(1), DB::AllyUnitGlobal_Level);
  Text_Stop_Time->text = fmt::format("{} {}", label(2), Text_Time->text);
  Text_Stop_DeathCount->text = fmt::format("{} {}", label(3), DB::Game_DeathMonsterNum);
  Obj_FieldStop->SetActive(true);
  Time::scale = 0;
}

void C_Battle_Manager::Button_StopExit() {
  Script_SoundManager->Click(Obj_ButtonStopExit);
  Obj_FieldStop->SetActive(false);
  if (IsChoiceOpen()) {
    IsStopGame = false;  // the choice holds the time, and lets it go when it closes
  } else {
    Start(&C_Battle_Manager::Fade_StopExit);
  }
}

// A moment to find the stick again before the crowd moves.
Routine C_Battle_Manager::Fade_StopExit() {
  Obj_FadeStop->SetActive(true);
  co_await Steps(20, WaitRealtime(0.055f), [this](int i) { Img_FadeStop->color = White(0.25f - 0.0125f * i); });
  Obj_FadeStop->SetActive(false);
  Time::scale = DB::BattleTimeScale();
  IsStopGame = false;
}

void C_Battle_Manager::Instant_StopExit() {
  Stop(&C_Battle_Manager::Fade_StopExit);  // or its end would set the time going under a later pause
  Obj_FieldStop->SetActive(false);
  Obj_FadeStop->SetActive(false);
  IsStopGame = false;
}

// IsStopGame stays set: there is no pausing a battle that has been given up.
void C_Battle_Manager::Button_StopGiveUp() {
  Script_SoundManager->Click(Obj_ButtonStopGiveUp);
  Obj_FieldStop->SetActive(false);
  Time::scale = DB::BattleTimeScale();
  if (!C_Battle_AllyUnit::Unit_IsLive) return;
  IsRewardAdShow = 1;
  DB::AllyUnitVar_AriseRatio = 0;
  C_Battle_AllyUnit::Unit_Hp = 0;
  Script_AllyUnit->Unit_StatBar();
}

void C_Battle_Manager::Button_GameExit_IN() {
  Script_SoundManager->Click(Obj_ButtonGameExit_IN);
  Obj_CanvasGameExit->SetActive(true);
}

void C_Battle_Manager::Button_GameExit_OUT() {
  Script_SoundManager->Click(Obj_ButtonGameExit_OUT);
  Obj_CanvasGameExit->SetActive(false);
}

void C_Battle_Manager::Button_GameExit_ON() {
  Script_SoundManager->Click(Obj_ButtonGameExit_ON);
  Application::Quit();
}

}  // namespace spelltide
