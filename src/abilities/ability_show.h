// The view of the abilities learned in this battle, opened from the pause panel or the result screen. Its sheets are
// the only objects that a battle makes on demand.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class V_SoundManager;

class V_AbilityShow : public Behaviour {
 public:
  // Set by the scene.
  V_SoundManager* Script_SoundManager = nullptr;
  Template Obj_Ability;
  Object* Obj_FieldAbilityShow = nullptr;
  Object* Obj_FieldAbilityContent = nullptr;
  Object* Obj_FieldAbility = nullptr;
  Object* Obj_Button_AbilityShow_IN = nullptr;
  Object* Obj_Button_AbilityShow_IN_Death = nullptr;
  Object* Obj_ButtonAbilityShow_OUT = nullptr;

  void Button_AbilityShow_IN();
  void Button_AbilityShow_IN_Death();
  void Button_AbilityShow_OUT();

 private:
  void Show_AbilityInformation();
};

}  // namespace spelltide
