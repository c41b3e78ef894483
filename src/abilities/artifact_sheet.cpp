/*
 * Draws a sheet from the artifact id in its object's name and passes a press on to the screen in
 * charge. ShowEquipment first renames each sheet after what its slot holds, then redraws it; in
 * the other order it would show the previous artifact.
 */
#include "abilities/artifact_sheet.h"

#include "abilities/ability_rows.h"
#include "abilities/artifact_manager.h"
#include "abilities/artifact_show.h"
#include "battle/battle_manager.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {

void X_Select_Artifact::Start_Artifact() {
  const int id = object().number();
  Img_ArtifactPortrait->sprite = DB::SpriteList_AbilityPortrait[id];
  Text_ArtifactName->text = id != 0 ? AbilityName(id) : "";
  Text_ArtifactName->color = AbilityHue(id);
  Img_Frame->color = id != 0 ? AbilityHue(id).WithAlpha(0.75f) : White(0.16f);
}

void X_Select_Artifact::SetChosen(bool chosen) {
  Img_Back->color = chosen ? Color::Bytes(50, 50, 40) : Color::Bytes(32, 32, 32);
  Obj_Chosen->SetActive(chosen);
}

void X_Select_Artifact::Button_Select() {
  // The menu passes on the artifact's id, the battle the slot. While the battle is in play the
  // press goes to the manager, whose detail allows abandoning, and otherwise to the read-only
  // view.
  if (DB::Scene_Present == view_name::kMainMenu) {
    Script_ArtifactShow->Button_ArtifactSheetSelect(object().number());
  } else if (C_Battle_Manager::Battle_IsPlay) {
    Script_ArtifactManager->Button_ArtifactSheetSelect(SheetTagInt);
  } else {
    Script_ArtifactShow->Button_ArtifactSheetSelect(SheetTagInt);
  }
  Script_ArtifactManager->Script_SoundManager->Click(&object(), {.pressed = 0.97f, .seconds = 0.15f});
}

void ShowEquipment(const EquipmentSheets& sheets) {
  for (X_Select_Artifact* sheet : sheets) {
    sheet->object().SetName(DB::ArtifactID_Equip[sheet->SheetTagInt]);
    sheet->Start_Artifact();
  }
}

}  // namespace spelltide
