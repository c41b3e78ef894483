// Tornadoes.
#pragma once

#include "attacks/parameters.h"
#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyTornado : public Behaviour {
 public:
  void TornadoAttack(const TornadoParameters&) {}
};

}  // namespace spelltide
