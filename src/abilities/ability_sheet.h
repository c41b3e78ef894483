// A sheet that shows one row of the ability table, and fills itself each time it is activated. Scene_Present tells it
// what it is, and so what its object's name means: an offer (the slot), an entry of the learned-ability view (a
// position in the learned list) or an entry of the collection book (the id). Only an offer can be pressed.
#pragma once

#include <array>

#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

class V_Ability_Manager;

class X_Select_Ability : public Behaviour {
 public:
  // Set by the template.
  V_Ability_Manager* Script_AbilityManager = nullptr;
  Object* Obj_AbilityEffect = nullptr;
  Object* Obj_AbilityEffect_Master = nullptr;  // only on an option's sheet: stands in for the lines once it is complete
  Object* Obj_RareFrame = nullptr;             // only on the others: marks a core ability or the combination offer
  Image* Img_AbilityPortrait = nullptr;
  std::array<Image*, 2> Img_Accent{};  // take the ability's hue
  Text* Text_AbilityName = nullptr;
  Text* Text_AbilityEffect = nullptr;
  Text* Text_AbilityLevel = nullptr;

  int Apply_AbilityID = 0;
  int Apply_AbilityLevel = 0;  // the level held in the learned-ability view, elsewhere the one that a pick would reach

  void OnEnable() override;
  void Button_SelectAbility();

 private:
  enum class Use { Offer, Learned, Book };

  bool IsOption() const;
  bool IsCompleteOption() const { return IsOption() && Apply_AbilityLevel > AbilityLevelMax; }
  std::string LevelMarks(Use use) const;
  void ShowEffectLines(Use use);
  void ShowPortrait();
  void Learn();

  int AbilityLevelMax = 0;
  int* characteristic_ = nullptr;  // the manager's Ability_Ch*_ID, if the level shown is a characteristic level
};

}  // namespace spelltide
