// A sheet that shows one artifact: an equipment slot in the battle, or an entry of the collection book. Its object is
// named with the artifact's id, "0" for an empty slot.
#pragma once

#include "engine/numbers.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

class V_Artifact_Manager;
class V_ArtifactShow;

class X_Select_Artifact : public Component {
 public:
  // Set by the scene.
  V_Artifact_Manager* Script_ArtifactManager = nullptr;
  V_ArtifactShow* Script_ArtifactShow = nullptr;
  Image* Img_Back = nullptr;
  Image* Img_Frame = nullptr;
  Image* Img_ArtifactPortrait = nullptr;
  Text* Text_ArtifactName = nullptr;
  Object* Obj_Chosen = nullptr;
  int SheetTagInt = 0;  // the equipment slot, 1 to 6; 0 in the book

  // Shows the artifact that the object is named after.
  void Start_Artifact();
  // Marks the slot that is to receive the drawn artifact.
  void SetChosen(bool chosen);

  void Button_Select();
};

using EquipmentSheets = Family<X_Select_Artifact*, 1, 6>;

// Whether `number` names one of the six equipment slots; a press or an abandon with any other does nothing.
inline bool IsSlot(int number) { return number >= EquipmentSheets::kFirst && number <= EquipmentSheets::kLast; }

// Has each sheet show what its slot holds now.
void ShowEquipment(const EquipmentSheets& sheets);

}  // namespace spelltide
