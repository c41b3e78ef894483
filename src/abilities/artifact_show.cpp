#include "abilities/artifact_show.h"

#include "abilities/ability_manager.h"
#include "battle/battle_manager.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {

void V_ArtifactShow::Button_ArtifactShow_IN() {
  Script_SoundManager->Click(Obj_Button_ArtifactShow_IN);
  Show_ArtifactInformation();
}

void V_ArtifactShow::Button_ArtifactShow_IN_Death() {
  Script_SoundManager->Click(Obj_Button_ArtifactShow_IN_Death);
  Show_ArtifactInformation();
}

void V_ArtifactShow::Show_ArtifactInformation() {
  ShowEquipment(Obj_Artifact_Equip);
  Obj_FieldArtifactShow->SetActive(true);
}

void V_ArtifactShow::Button_ArtifactShow_OUT() {
  Script_SoundManager->Click(Obj_Button_ArtifactShow_OUT);
  // The back key gets here with a detail still open. Left open, it could abandon an artifact and keep its effects.
  Obj_FieldArtifactDetailA->SetActive(false);
  ArtifactDetailB.Hide();

  if (C_Battle_Manager::Battle_IsPlay) {
    Script_AbilityManager->End_Ability();  // takes off what was abandoned, and hides the view
  } else {
    DB::Scene_Present = view_name::kBattle;
    Obj_FieldArtifactShow->SetActive(false);
  }
}

void V_ArtifactShow::Button_ArtifactSheetSelect(int EquipID) {
  const bool in_book = DB::Scene_Present == view_name::kMainMenu;
  if (!in_book && !IsSlot(EquipID)) return;
  const int id = in_book ? EquipID : DB::ArtifactID_Equip[EquipID];
  if (id != 0) ArtifactDetailB.Show_ArtifactDetail(id);
}

void V_ArtifactShow::Button_ArtifactDetail_OUT() {
  Script_SoundManager->Click(Obj_Button_ArtifactDetailB_OUT);
  ArtifactDetailB.Hide();
}

}  // namespace spelltide
