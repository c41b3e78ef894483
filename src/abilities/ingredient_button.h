// One spell's button on the combination screen. Its object is named with the spell's id.
#pragma once

#include "engine/ui.h"

namespace spelltide {

class Text;
class V_Ability_Manager;

class X_Select_AbilityFunction : public Component {
 public:
  static constexpr float kRestScale = 0.454f;

  // Set by the scene.
  V_Ability_Manager* Script_AbilityManager = nullptr;
  Image* Img_Portrait = nullptr;
  Image* Img_Ring = nullptr;
  Image* Img_Halo = nullptr;
  Text* Text_Name = nullptr;

  void SetTint(Color tint);
  // A spell that cannot be pressed recedes, so that the few that can stand out.
  void SetInteractable(bool interactable);

  void Button_Select();
};

}  // namespace spelltide
