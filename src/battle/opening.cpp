// From black to the first enemy, and the clock that runs from there.

#include "abilities/ability_manager.h"
#include "abilities/artifact_manager.h"
#include "battle/battle_manager.h"
#include "database/gpgs_manager.h"
#include "database/texts.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

Routine C_Battle_Manager::First_Fade_IN() {
  if (DB::Game_IsLoadAutoSave) {
    RestoreAutoSave();
    Script_AbilityManager->Start_Ability();
  } else {
    Obj_UnitAlly->SetActive(true);
  }
  ShowTime();
  Script_GPGSManager->SaveLocalData();

  if (!DB::Game_IsStartBattle) {
    co_await Wait(1);
    DB::Game_IsStartBattle = true;
  }
  co_await FadeOut(*Img_Fade, 20);
  Obj_Fade->SetActive(false);
  StartStopGame = true;
  Start(&C_Battle_Manager::Create_Item);
  Start(&C_Battle_Manager::Create_ItemArtifact);
  Start(&C_Battle_Manager::Play_Time);
  OfferOpeningChoice();

  co_await Wait(1.25f);
  // One who gives up at once is already on the result screen.
  if (Battle_IsPlay) Start(&C_Battle_Manager::EnemyLevelUp);
}

// When both are owed, the ability manager offers the artifact after the last ability.
void C_Battle_Manager::OfferOpeningChoice() {
  if (DB::ApplyStartAbilityNum > 0) {
    DB::IsAbilityLevelUp = true;
    Script_AbilityManager->Create_Ability();
  } else if (const float grade = DB::ApplyStartArtifactLevel; grade > 0) {
    if (grade == 1 || grade == 2) {
      DB::ArtifactType = grade == 1 ? artifact_type::kStartCommon : artifact_type::kStartRare;
      Script_ArtifactManager->Create_Artifact();
    }
    DB::AbilityActiveNum = 0;
    DB::ApplyStartArtifactLevel = 0;
  }
}

Routine C_Battle_Manager::Play_Time() {
  for (;;) {
    ShowTime();
    co_await Wait(1);
    DB::Game_DeathTime += 1;
    Time_RewardPoint += Time_RewardPointInc;
  }
}

void C_Battle_Manager::ShowTime() {
  const int seconds = FloorToInt(DB::Game_DeathTime);
  Text_Time->text = ClockText(seconds);
}

}  // namespace spelltide
