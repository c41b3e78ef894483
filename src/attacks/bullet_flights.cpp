// Shots that fly straight, by so much of a frame's travel at each step.
#include "attacks/bullet.h"
#include "engine/random.h"

namespace spelltide {

// A shot is spent at the age of 2, and fades through the second half of its life.
Routine C_Battle_AllyBullet::Fly(float ageing) {
  for (float age = 0; age < 2;) {
    Advance(UnitApply_BulletSpeed * Time::Delta());
    co_await Wait(0.02f);
    age += ageing;
    renderer().color = White(2 - age);
  }
  EndUse();
}

// A trail that finds the smoke pool dry gives up, which leaves what comes back to younger shots.
Routine C_Battle_AllyBullet::Play_BulletSmoke() {
  co_await Wait(0.045f);
  while (Create_BulletSmoke()) co_await Wait(0.05f);
}

void C_Battle_AllyBullet::Prepare_Pyroblast() { Advance(0.48f * UnitApply_BulletSize); }

Routine C_Battle_AllyBullet::PyroblastBullet_Animation() {
  for (;;) co_await Play(1, 3, 0.08f);
}

Routine C_Battle_AllyBullet::Constellation_Smoke() {
  co_await Wait(0.1f);
  for (int frame = kBlank;;) {
    frame = Random::Another(3, frame);
    ShowFrame(frame);
    if (!Create_BulletSmoke()) co_return;
    co_await Wait(0.1f);
  }
}

Routine C_Battle_AllyBullet::Constellation_Moving() {
  for (int i = 0; i <= 100; ++i) {
    Advance(UnitApply_BulletSpeed * 100 / (100 + 15 * i) * Time::Delta());
    renderer().color = White((100 - i) * 3 / 100.0f);
    co_await Wait(0.035f);
  }
  EndUse();
}

void C_Battle_AllyBullet::Prepare_SpiritBullet() {
  BulletSmokeAngle = object().rotation();
  Advance(0.66f);
}

Routine C_Battle_AllyBullet::SpiritBulletA_Animation() {
  static constexpr Cue kLengthening[] = {{1, 0.03f}, {2, 0.035f}, {3, 0.035f}, {4, 0.035f}, {5, 0.032f}};
  co_await Play(kLengthening);
  box().SetEnabled(false);
  UnitApply_BulletSpeed *= 0.6f;
  co_await PlayOut(6, 0.029f);
}

Routine C_Battle_AllyBullet::SpiritBulletB_Animation() {
  for (int i = 1; i <= 20; ++i) {
    renderer().color = White(4 - 0.2f * i);
    co_await Wait(0.025f);
  }
  EndUse();
}

Routine C_Battle_AllyBullet::SpiritBulletC_Animation() {
  for (int i = 1; i <= 10; ++i) {
    BulletSmoke_Color = {1, 1 - 0.08f * i, 1 - 0.22f * i};
    renderer().color = BulletSmoke_Color.WithAlpha(3 - 0.3f * i);
    co_await Wait(0.06f);
    Create_BulletSmoke();
  }
  EndUse();
}

Routine C_Battle_AllyBullet::SpiritBullet_Moving() {
  const bool barrage = Apply_BulletID == BulletId::SpiritBarrage;
  if (Apply_BulletID != BulletId::Spirit) Advance(-20 * Time::Delta());
  for (;;) {
    Advance(UnitApply_BulletSpeed * Time::Delta());
    if (barrage) Create_BulletSmoke();
    co_await Wait(barrage ? 0.025f : 0.03f);
  }
}

}  // namespace spelltide
