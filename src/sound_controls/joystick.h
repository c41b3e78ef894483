// The on-screen stick, and the component that walks the player unit by it.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class V_JoyStickController : public Behaviour {
 public:
  static inline Vec2 _moveVector;      // of length 1, or zero
  static inline Vec2 _moveVectorLast;  // when the stick was last let go
  static inline float UnitAlly_MoveSpeed = 0, UnitAlly_MoveSpeedBonus = 0;
  static inline float StopHpRegenRateNum = 0;
};

}  // namespace spelltide
