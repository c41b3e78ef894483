// The view of the six equipment slots. From the pause panel an artifact can be abandoned; on the result screen, as in
// the menu's collection book, its detail can only be read.
#pragma once

#include "abilities/artifact_detail.h"
#include "abilities/artifact_sheet.h"

namespace spelltide {

class V_Ability_Manager;
class V_SoundManager;

class V_ArtifactShow : public Behaviour {
 public:
  // Set by the scene.
  V_SoundManager* Script_SoundManager = nullptr;
  V_Ability_Manager* Script_AbilityManager = nullptr;
  Object* Obj_FieldArtifactShow = nullptr;
  Object* Obj_FieldArtifactDetailA = nullptr;
  ArtifactDetail ArtifactDetailB;  // read-only
  EquipmentSheets Obj_Artifact_Equip;
  Object* Obj_Button_ArtifactShow_IN = nullptr;
  Object* Obj_Button_ArtifactShow_IN_Death = nullptr;
  Object* Obj_Button_ArtifactShow_OUT = nullptr;
  Object* Obj_Button_ArtifactDetailB_OUT = nullptr;

  void Button_ArtifactShow_IN();
  void Button_ArtifactShow_IN_Death();
  void Button_ArtifactShow_OUT();

  // `EquipID` is a slot in the battle, and an artifact's id in the menu.
  void Button_ArtifactSheetSelect(int EquipID);
  void Button_ArtifactDetail_OUT();

 private:
  void Show_ArtifactInformation();
};

}  // namespace spelltide
