// The flame zone.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_AllyFlameZone : public Behaviour {
 public:
  static inline float FlameZone_Attack = 0, FlameZone_ADelay = 0, FlameZone_DeathAttackRan = 0, FlameZone_AniDelay = 0;

  void Start_FlameZone() {}
  void Start_FireRing() {}
};

}  // namespace spelltide
