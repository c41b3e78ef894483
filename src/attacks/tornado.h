// Whirlwinds, which hit whatever is in them at the player's tornado period: the tornado that wanders and grows, the
// void that circles the mage and dwindles, and ball lightning, which drifts straight and sheds sparks.
#pragma once

#include "attacks/ally_attack.h"

namespace spelltide {

class C_Battle_AllyTornado : public AllyAttack {
 public:
  // The object has been placed and activated.
  void TornadoAttack(const TornadoParameters& parameters);

 private:
  struct Kind;
  static const Kind& KindOf(BulletId id);

  void Strike(C_Battle_EnemyUnit& enemy) override;
  Routine Tornado_Attack();

  Routine Travel(float stride, float step_time);
  Routine Fade();
  Routine Tornado_MovingA();
  Routine Tornado_MovingB();
  Routine Tornado_MovingC();

  Routine Tornado_AnimationA();
  Routine Tornado_AnimationB();
  Routine Tornado_AnimationC();
  void Shrink();
  void BallLightningAttack();

  float UnitApply_TornadoSize = 0, UnitApply_TornadoSpeed = 0, UnitApply_TornadoTime = 0;
  float TornadoAngle = 0;
  float ApplyTornadoExpand = 0;  // added to the scale at each step
  int ApplyTornadoHitSoundID = 0;
  bool BallLightningAttackON = false;
};

}  // namespace spelltide
