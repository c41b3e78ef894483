// The barrier around the mage.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyUnit_Shield : public Behaviour {
 public:
  static inline bool IsShieldActive = false;

  void Shield_Damage() {}
};

}  // namespace spelltide
