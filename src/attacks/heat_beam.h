// A beam from the mage. It never turns by itself, only with the holder it is hung on.
#pragma once

#include "attacks/ally_attack.h"

namespace spelltide {

class C_Battle_AllyHeatBeam : public AllyAttack {
 public:
  SpriteRenderer* SpriteRenderer_BulletFire = nullptr;  // the flare at its root

  // The object has been hung on its holder and activated.
  void BulletAttack(const BeamParameters& parameters);

 private:
  // The flares come first among the frames, then as many shafts.
  Wait ShowPair(int pair, float hold);
  Routine HeatBeam_Animation();
  Routine HeatBeamB_Animation();
  Routine HeatBeam_Time(BulletId id, float step_time);
};

}  // namespace spelltide
