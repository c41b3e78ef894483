#include "attacks/heat_beam.h"

#include "database/assets.h"
#include "engine/random.h"

namespace spelltide {
namespace {

// At step 1 to 40 of a beam's life. It stays opaque until the last six.
Color BeamColor(BulletId id, int step) {
  const float heat = 0.018f * step, alpha = 7 - 0.175f * step;
  switch (id) {
    case BulletId::HeatBeam: return {1, heat, 0, alpha};
    case BulletId::TwinBeam: return {heat, 1, 0.2f, alpha};
    default: return White(alpha);
  }
}

}  // namespace

void C_Battle_AllyHeatBeam::BulletAttack(const BeamParameters& parameters) {
  const bool emp = parameters.id == BulletId::Emp;
  hit_ = parameters.hit;
  renderer().object().scale = {1, parameters.size * 0.7f, 1};
  SpriteRenderer_BulletFire->object().SetScale((1 + (parameters.size - 1) * 0.8f) * 0.7f);
  object().SetRotation(AngleOf(Normalized(parameters.towards)));
  frames_ = emp ? FramesOf(Assets::SpriteList_Incinerate, 14, 1, 6) : FramesOf(Assets::SpriteList_Incinerate, 13, 1, 4);
  box().SetEnabled(true);
  Start(emp ? &C_Battle_AllyHeatBeam::HeatBeamB_Animation : &C_Battle_AllyHeatBeam::HeatBeam_Animation);
  Start(&C_Battle_AllyHeatBeam::HeatBeam_Time, parameters.id, parameters.time);
}

Wait C_Battle_AllyHeatBeam::ShowPair(int pair, float hold) {
  SpriteRenderer_BulletFire->sprite = frames_[pair - 1];
  return Show({frames_.size() / 2 + pair, hold});
}

Routine C_Battle_AllyHeatBeam::HeatBeam_Animation() {
  for (;;) {
    for (int i = 0; i < 4; ++i) co_await ShowPair(1 + i % 2, 0.05f);
    box().Rearm();
  }
}

Routine C_Battle_AllyHeatBeam::HeatBeamB_Animation() {
  for (int cycle = 1, pair = kBlank;; ++cycle) {
    pair = Random::Another(3, pair);
    co_await ShowPair(pair, 0.07f);
    co_await Show({kBlank, 0.03f});
    if (cycle >= 2) box().Rearm();
  }
}

// A step takes a frame at least. The strobe asks for far less, so this is what gives it time to flicker and hit again.
Routine C_Battle_AllyHeatBeam::HeatBeam_Time(BulletId id, float step_time) {
  for (int step = 1; step <= 40; ++step) {
    renderer().color = SpriteRenderer_BulletFire->color = BeamColor(id, step);
    co_await Wait(step_time);
  }
  EndUse();
}

}  // namespace spelltide
