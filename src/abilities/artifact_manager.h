// Draws an artifact for a chest or for the start of a run, and holds the battle still while the player equips it,
// leaves it, or abandons another to make room. The modifiers follow only when the choice ends.
#pragma once

#include "abilities/artifact_detail.h"
#include "abilities/artifact_sheet.h"

namespace spelltide {

class V_Ability_Manager;
class V_SoundManager;

// The values of Z_Database::ArtifactType: where the next artifact comes from.
namespace artifact_type {
inline constexpr int kPlainChest = 5, kFineChest = 6, kGrandChest = 7, kStartCommon = 10, kStartRare = 11;
}

class V_Artifact_Manager : public Behaviour {
 public:
  static inline int ArtifactID_SelectEquip = 0;  // the slot pressed last, which abandoning empties

  // Set by the scene.
  V_SoundManager* Script_SoundManager = nullptr;
  V_Ability_Manager* Script_AbilityManager = nullptr;
  V_ArtifactShow* Script_ArtifactShow = nullptr;
  ArtifactDetail ArtifactObtain;   // its panel is the whole screen, Obj_CanvasArtifact
  ArtifactDetail ArtifactDetailA;  // an equipped artifact, which can be abandoned
  EquipmentSheets Obj_Artifact_Equip;
  Object* Obj_Button_ArtifactSelect = nullptr;
  Object* Obj_Button_ArtifactIgnore = nullptr;
  Object* Obj_Button_ArtifactDetailA_OUT = nullptr;
  Object* Obj_Button_ArtifactDetailA_Abandon = nullptr;

  int ArtifactID_Obtain = 0;

  // With nothing left to draw, play goes on as if the artifact had been left.
  void Create_Artifact();

  // A filled slot opens its detail; an empty one is chosen to receive the artifact.
  void Button_ArtifactSheetSelect(int EquipID);
  void Button_ArtifactSelect();
  void Button_ArtifactIgnore();
  void Button_ArtifactDetail_OUT();
  // Serves the equipped-artifact view as well.
  void Button_ArtifactDetail_Abandon();

 private:
  void ChooseSlot(int slot);
  void EndChoice();

  int chosen_slot_ = 0;  // 0 for none
};

}  // namespace spelltide
