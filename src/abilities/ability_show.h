// The view of the abilities learned in this battle.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class V_AbilityShow : public Behaviour {
 public:
  Object* Obj_FieldAbilityShow = nullptr;

  void Button_AbilityShow_IN() {}
  void Button_AbilityShow_IN_Death() {}
  void Button_AbilityShow_OUT() {}

  Object* Obj_ButtonAbilityShow_IN = nullptr;
  Object* Obj_ButtonAbilityShow_IN_Death = nullptr;
};

}  // namespace spelltide
