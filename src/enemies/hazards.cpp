/*
 * Runs the things that hurt the mage by contact: tendrils, ink growths, voids and void zones. A
 * contact enters through Unit_Attack, which rests the box and passes on the damage from
 * TouchDamage. Tendrils and pooled hazards fix that damage when they start, while the ink growth
 * works it out at each touch. Pooled hazards start through Appear, run their timed routines side
 * by side, and end in Unit_Destroy_Simple, which stops them all and hands the object back.
 */
#include "enemies/hazards.h"

#include "battle/battle_manager.h"
#include "enemies/kinds.h"
#include "engine/random.h"
#include "player/ally_unit.h"
#include "player/shield.h"

namespace spelltide {

// Tests the components in order and returns the first that derives from Hazard, so an object
// should carry no more than one.
Hazard* Hazard::On(const Object& object) {
  for (const auto& component : object.components()) {
    if (auto* hazard = dynamic_cast<Hazard*>(component.get())) return hazard;
  }
  return nullptr;
}

void Hazard::Unit_Attack() {
  // With the box off, a lasting contact hurts once per rest instead of at every notice. The rest
  // is 0.5 seconds for a tendril and 0.8 for the others.
  BoxCollider_ObjUnit->SetEnabled(false);
  Start(&Hazard::Unit_BoxON, rest_);
  Script_AllyUnit->Unit_Damage(TouchDamage());
}

void Hazard::Unit_AttackShield() { Script_Shield->Shield_Damage(); }

void Hazard::FixDamage() {
  damage_ = Round(Up(DB::EnemyUnitVar_AttackRatioU) * base_damage_ * Down(DB::EnemyUnitVar_AttackRatioD));
}

Routine Hazard::Unit_BoxON(float delay) {
  co_await Wait(delay);
  BoxCollider_ObjUnit->SetEnabled(true);
}

void C_Battle_EnemyUnitDummy::Start_Unit01() {
  object().SetScale(Random::Range(0.8f, 1));
  FixDamage();
  Start(&C_Battle_EnemyUnitDummy::Play_Unit01_Action);
  Start(&C_Battle_EnemyUnitDummy::Play_Unit01_Create);
}

// Play_Unit01_Create is stopped first, or both routines would write the opacity and the fade-in
// could still switch the box on.
void C_Battle_EnemyUnitDummy::Unit01_Destroy() {
  Stop(&C_Battle_EnemyUnitDummy::Play_Unit01_Create);
  Start(&C_Battle_EnemyUnitDummy::Play_Unit01_Destroy);
}

void C_Battle_EnemyUnitDummy::Hide() {
  BoxCollider_ObjUnit->SetEnabled(false);
  object().SetActive(false);
}

Routine C_Battle_EnemyUnitDummy::Play_Unit01_Action() {
  const Frames writhing = FramesOf(DB::SpriteList_UnitMotion_Move, unit_id::kDrownroot, 3, 5);
  for (;;) co_await PlayFrames(*Motion_Unit, writhing, 0.1f);
}

Routine C_Battle_EnemyUnitDummy::Play_Unit01_Create() {
  co_await Steps(20, Wait(0.08f), [this](int i) { Motion_Unit->color = White(i / 20.0f); });
  BoxCollider_ObjUnit->SetEnabled(true);
}

// It may not have finished appearing.
Routine C_Battle_EnemyUnitDummy::Play_Unit01_Destroy() {
  const float opacity = Motion_Unit->color.a;
  // Fades from the opacity it had reached: one caught at 0.4 is at 0.2 by step 5, rather than
  // flashing to full first.
  co_await Steps(10, Wait(0.04f), [this, opacity](int i) { Motion_Unit->color = White(opacity * (10 - i) / 10); });
  Hide();
}

// Nothing here starts an ink growth, so its damage would stay at the initial 0 without this call.
float C_Battle_EnemyUnitIncubation::TouchDamage() {
  FixDamage();
  return Hazard::TouchDamage();
}

void PooledHazard::Appear(Frames frames, float hold) {
  FixDamage();
  Motion_Unit->color = White();
  Start(&PooledHazard::Unit_Action, frames, hold);
}

// The frames come in any order, but never the same twice running.
Routine PooledHazard::Unit_Action(Frames frames, float hold) {
  for (int frame = 0;;) {
    // Frames are numbered from 1, and the starting 0 means none shown yet, so the first draw
    // excludes nothing.
    frame = Random::Another(frames.size(), frame);
    Motion_Unit->sprite = frames[frame - 1];
    co_await Wait(hold);
  }
}

Routine PooledHazard::Unit_Life(float seconds, int fade_steps) {
  co_await Wait(seconds);
  BoxCollider_ObjUnit->SetEnabled(false);
  // One step short, because the removal that follows does the rest: with 30 steps the last opacity
  // is 1/30, reached after about 0.58 seconds.
  co_await Steps(fade_steps - 1, Wait(0.02f), [this, fade_steps](int i) {
    Motion_Unit->color = White(static_cast<float>(fade_steps - i) / fade_steps);
  });
  Unit_Destroy_Simple();
}

// The object stays active while parked, so its endless routines must be stopped by hand. This also
// ends Unit_Life, which may be the caller.
void PooledHazard::Unit_Destroy_Simple() {
  StopAll();
  BoxCollider_ObjUnit->SetEnabled(false);
  object().position = AtDepth(Script_AllyUnit->object().position.xy() + Vec2{999, 999}, kParkedDepth);
  home_pool->Return(object());
}

void C_Battle_EnemyUnitVoid::Start_Unit() {
  object().SetScale(Random::Range(1, 2));
  // Needed on reuse, since the last removal left the box off.
  BoxCollider_ObjUnit->SetEnabled(true);
  Appear(FramesOf(DB::SpriteList_UnitMotion_Move, unit_id::kVoid, 0, 3), 0.07f);
  Start(&C_Battle_EnemyUnitVoid::Unit_Life, 40.0f, 30);
}

void C_Battle_EnemyUnitVoidZone::Start_Unit() {
  Appear(FramesOf(DB::SpriteList_VoidZoneMotion, 1, 4), 0.1f);
  Start(&C_Battle_EnemyUnitVoidZone::Unit_SizeUp);
  Start(&C_Battle_EnemyUnitVoidZone::Unit_Life, Random::Range(3, 5 + C_Battle_Manager::VoidZoneTimeBonus), 20);
  Start(&C_Battle_EnemyUnitVoidZone::Unit_BoxON, 1.0f);
}

Routine C_Battle_EnemyUnitVoidZone::Unit_SizeUp() {
  for (int step = 1;; ++step) {
    // Grows by 0.4 a second, so the scale is about 0.4 when the box comes on after the first
    // second. Only StopAll ends the growth.
    object().SetScale(0.02f * step);
    co_await Wait(0.05f);
  }
}

}  // namespace spelltide
