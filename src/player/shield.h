// The barrier around the mage. While it holds a charge nothing hurts him; whatever runs into it costs one, at most five
// times a second. The clock that recharges it runs on the mage, since the barrier is hidden while it is down.
#pragma once

#include "engine/behaviour.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

class C_Battle_AllyUnit;

class C_Battle_AllyUnit_Shield : public Behaviour {
 public:
  // The barrier lies this far beyond the mage, and its collider's centre brings the box back to the crowd.
  static constexpr float kDepthOffset = 10;
  static constexpr float kAlpha = 0.5f;

  static inline bool IsShieldActive = false;
  static inline int ShieldNum = 0, ShieldNumMax = 0;
  bool IsShieldDamageDelay = false;

  C_Battle_AllyUnit* Script_AllyUnit = nullptr;
  SpriteRenderer* SpriteRenderer_Shield = nullptr;

  // Raises the barrier: full if `P_ShieldFirstON` is 0, otherwise with one recharge more than it has.
  void Start_Shield(int P_ShieldFirstON);
  // Takes up the capacity of a rebuild.
  void Change_ShieldMax();
  // Takes a charge; called back by what has touched the barrier.
  void Shield_Damage();
  void Lower();

  void OnTouch(Object& other) override;

 private:
  void ShowFrame(int frame);

  Routine Play_Shield_Motion();
  Routine Play_ShieldDamageDelay();
};

}  // namespace spelltide
