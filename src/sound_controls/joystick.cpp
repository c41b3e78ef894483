/*
 * Turns touches into the mage's walk. The stick changes the pointer's position into an input
 * vector, the controller's Update normalizes that into the shared _moveVector, and FixedUpdate
 * moves the mage by it and picks his frame. With a floating stick, the touch area places the stick
 * under the finger and passes the held touch on to it every frame. Letting go records the last
 * direction in _moveVectorLast before the stick returns to its centre.
 */
#include "sound_controls/joystick.h"

#include "database/database.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

struct StickSize {
  float base, knob;
};
constexpr Family<StickSize, 1, 3> kSizes{{{{0.7f, 1.1f}, {0.85f, 1.05f}, {1, 1}}}};
constexpr Family<Vec2, 1, 3> kLocations{{{{70, 68}, {220, 58}, {370, 68}}}};

// Guards the lookups in tables that run from 1 to 3. A setting outside that range falls back to
// size 3 or location 2.
constexpr bool IsOffered(int setting) { return setting >= 1 && setting <= 3; }

// The motions of a player look, in the order in which they are loaded.
enum Motion { kStand, kUp, kUpRight, kUpLeft, kDown, kDownRight, kDownLeft, kRight, kLeft, kStandFacingAway };
constexpr int kFramesPerMotion = 3;
constexpr float kFrameSeconds = 0.08f;

// Expects a direction of length 1, as y alone decides between the bands: (0.6, 0.8) has a y
// between 0.25 and 0.95 and gives kUpRight. Roughly, walks within 14 degrees of level count as
// sideways and those beyond 72 as straight up or down.
Motion WalkTowards(Vec2 direction) {
  const bool right = direction.x > 0;
  if (direction.y > 0.95f) return kUp;
  if (direction.y > 0.25f) return right ? kUpRight : kUpLeft;
  if (direction.y < -0.95f) return kDown;
  if (direction.y < -0.25f) return right ? kDownRight : kDownLeft;
  return right ? kRight : kLeft;
}

}  // namespace

// The pivot makes up for the scale: at 0.7 it is about -0.214, so the centre lies 0.714 of the
// size away, and 0.714 times 0.7 is again half the full size. The base scale must not be zero.
void V_JoyStickBackGround::Resize(float base_scale, float knob_scale) {
  // Shrunk about its corner, a floating stick would appear off the finger and set the mage walking at once.
  const float pivot = 0.5f - 0.5f / base_scale;
  object().pivot = {pivot, pivot};
  object().SetScale(base_scale);
  Obj_JoyStickFront->SetScale(knob_scale);
  // The knob is placed from the rect's centre, which moves with the pivot, so it is put back last.
  SetInput({});
}

// Measured in the stick's own space, where kRadius holds at any scale. A pull of 73 gives 0.5;
// anything beyond 146 is cut to length 1.
void V_JoyStickBackGround::OnDrag(const PointerEvent& ped) {
  const Vec2 from_centre = object().WorldPose().Inverse(ped.position) - object().rect().centre();
  const Vec2 input = from_centre * (1 / kRadius);
  SetInput(Length(input) > 1 ? Normalized(input) : input);
}

// A floating stick has its direction recorded by V_JoyStickLocation::OnPointerUp instead.
void V_JoyStickBackGround::OnPointerUp(const PointerEvent&) {
  if (DB::Game_JoyStickFix == 1) V_JoyStickController::_moveVectorLast = V_JoyStickController::_moveVector;
  SetInput({});
}

void V_JoyStickBackGround::SetInput(Vec2 input) {
  inputVector = input;
  Obj_JoyStickFront->position = AtDepth(object().rect().centre() + input * (2 * kRadius / 3), 0);
}

void V_JoyStickLocation::ApplySettings() {
  Object& stick = joystick->object();
  const StickSize size = kSizes[IsOffered(DB::Game_JoyStickSize) ? DB::Game_JoyStickSize : 3];
  joystick->Resize(size.base, size.knob);

  const bool fixed = DB::Game_JoyStickFix == 1;
  object().SetActive(!fixed);
  stick.SetActive(fixed);
  stick.SetWorldPosition(AtDepth(kLocations[IsOffered(DB::Game_JoyStickLocation) ? DB::Game_JoyStickLocation : 2], 0));
}

// The stick's position is its lower left corner, so a touch at (500, 300) puts it at (354, 154)
// and its centre under the finger.
void V_JoyStickLocation::OnPointerDown(const PointerEvent& eventData) {
  constexpr Vec2 kToCorner{-V_JoyStickBackGround::kRadius, -V_JoyStickBackGround::kRadius};
  // Only the address is kept, so the event must stay alive until the touch ends.
  Apply_EventData = &eventData;
  joystick->object().SetActive(true);
  joystick->object().SetWorldPosition(AtDepth(eventData.position + kToCorner, 0));
}

void V_JoyStickLocation::OnPointerUp(const PointerEvent& eventData) {
  V_JoyStickController::_moveVectorLast = V_JoyStickController::_moveVector;
  Apply_EventData = nullptr;
  joystick->object().SetActive(false);
  joystick->OnPointerUp(eventData);
}

void V_JoyStickLocation::Update() {
  if (Apply_EventData) joystick->OnPointerDown(*Apply_EventData);
}

// These are static and outlast a scene, so they are cleared for the new battle.
void V_JoyStickController::OnStart() {
  _moveVector = {};
  UnitAlly_MoveSpeedBonus = 0;
}

void V_JoyStickController::Update() {
  _moveVector = Normalized({joystick->GetHorizontalValue(), joystick->GetVerticalValue()});
}

void V_JoyStickController::FixedUpdate() {
  if (!C_Battle_AllyUnit::Unit_IsLive) return;
  MotionDelayNum += Time::kPhysicsStep;
  object().Move(_moveVector * (UnitAlly_MoveSpeed + UnitAlly_MoveSpeedBonus) * Time::kPhysicsStep);

  if (_moveVector == Vec2{}) {
    StopHpRegenRateNum = C_Battle_AllyUnit::ApplyStopHpRegenRateNum;
    ShowMotion(UnitMotionNumN);
  } else {
    const Motion walk = WalkTowards(_moveVector);
    StopHpRegenRateNum = 0;
    // Relies on the order of Motion: the upward walks come before kDown, and WalkTowards never
    // returns kStand. After an upward walk he stands with his back turned.
    UnitMotionNumN = walk <= kUpLeft ? kStandFacingAway : kStand;
    ShowMotion(walk);
  }
}

// A new motion shows at once from frame 1. The same motion waits 0.08 seconds between frames and
// runs 1, 2, 3, 1, as 3 % 3 + 1 is 1.
void V_JoyStickController::ShowMotion(int motion) {
  const bool same = motion == UnitMotionNumP;
  if (same && MotionDelayNum < kFrameSeconds) return;
  MotionDelayNum = 0;
  UnitMotionNumP = motion;
  UnitMotionProgress = same ? UnitMotionProgress % kFramesPerMotion + 1 : 1;
  Motion_Unit->sprite = DB::Dictionary_ApplyUnitAllyMotion[motion][UnitMotionProgress];
}

}  // namespace spelltide
