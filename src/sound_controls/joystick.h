// The on-screen stick, and the component that walks the mage by it. Only the stick's direction counts: he always walks
// at full speed. The player's stick settings are applied as the scene is built, by V_JoyStickLocation::ApplySettings.
#pragma once

#include "engine/sprite_renderer.h"
#include "engine/ui.h"

namespace spelltide {

// The stick itself: a base, which is this component's object, and a knob that follows the pointer.
class V_JoyStickBackGround : public PointerTarget {
 public:
  static constexpr float kRadius = 146;  // at full size, in pixels

  Object* Obj_JoyStickFront = nullptr;

  float GetHorizontalValue() const { return inputVector.x; }
  float GetVerticalValue() const { return inputVector.y; }

  // The base's centre stays kRadius above and to the right of its position, whatever the scale.
  void Resize(float base_scale, float knob_scale);

  void OnPointerDown(const PointerEvent& ped) override { OnDrag(ped); }
  void OnDrag(const PointerEvent& ped) override;
  void OnPointerUp(const PointerEvent& ped) override;

 private:
  void SetInput(Vec2 input);

  Vec2 inputVector;  // no longer than 1
};

// The whole screen as a touch area, which shows the floating stick wherever it is touched.
class V_JoyStickLocation : public PointerTarget {
 public:
  V_JoyStickBackGround* joystick = nullptr;

  // Size, fixing and location. A fixed stick hides the touch area.
  void ApplySettings();

  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent& eventData) override;
  void Update() override;

 private:
  const PointerEvent* Apply_EventData = nullptr;  // while a touch is held
};

// On the mage: moves him in each physics step and picks his walking frames.
class V_JoyStickController : public Behaviour {
 public:
  static inline Vec2 _moveVector;      // of length 1, or zero
  static inline Vec2 _moveVectorLast;  // when the stick was last let go
  static inline float UnitAlly_MoveSpeed = 0, UnitAlly_MoveSpeedBonus = 0;
  static inline float StopHpRegenRateNum = 0;  // life a second; 0 while he walks

  const V_JoyStickBackGround* joystick = nullptr;
  SpriteRenderer* Motion_Unit = nullptr;

  void OnStart() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ShowMotion(int motion);

  float MotionDelayNum = 0;    // since the frame last changed
  int UnitMotionNumP = 0;      // the motion shown
  int UnitMotionNumN = 0;      // the one to stand in
  int UnitMotionProgress = 1;  // the frame shown
};

}  // namespace spelltide
