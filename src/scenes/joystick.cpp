// The stick, its touch area, and the controller on the mage.
#include "sound_controls/joystick.h"

#include "player/ally_unit.h"
#include "scenes/battle_scene.h"
#include "scenes/widgets.h"

namespace spelltide {

void BuildJoystick(const BattleScene& battle) {
  constexpr float kWidth = 2 * V_JoyStickBackGround::kRadius;
  Object& ground = AddGroup(*battle.stick, "Obj_JoyStickClickGround", {}, kScreenSize);
  Object& base =
      AddImage(*battle.stick, "Obj_JoyStickBackGround", UiSprite("StickBase"), {}, {kWidth, kWidth}, White(0.6f))
          .object();
  Object& knob = AddImage(base, "Obj_JoyStickFront", UiSprite("StickKnob"), {}, {120, 120}, White(0.75f)).object();

  auto& stick = base.Add<V_JoyStickBackGround>();
  stick.Obj_JoyStickFront = &knob;

  auto& location = ground.Add<V_JoyStickLocation>();
  location.joystick = &stick;
  location.ApplySettings();

  auto& controller = battle.player->object().Add<V_JoyStickController>();
  controller.joystick = &stick;
  controller.Motion_Unit = battle.player->Motion_Unit;
}

}  // namespace spelltide
