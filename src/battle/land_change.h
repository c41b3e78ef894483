// Keeps the three-by-three grid of ground groups centred on the player.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class C_LandChange : public Behaviour {
 public:
  void LandChange() {}
};

}  // namespace spelltide
