// Energy balls, flames and waves: they move in fixed steps and pass through everything.
#include "attacks/bullet.h"
#include "database/database.h"
#include "engine/random.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

// Rows must stand in rising order of `from`, because Prepare_Incinerate keeps the last one
// reached. `drop` is what the colour loses at each step of the motion, while `attack` and `size`
// multiply the shot's own values.
struct FlameTier {
  float from;  // the special value that reaches it
  Color color, drop;
  float attack, size;
};

// An inferno grows hotter, from yellow to blue, the longer it burns.
constexpr FlameTier kFlameTiers[] = {
    {0, {1, 1, 0.5f}, {0.01f, 0.1f, 0.05f}, 1, 1},
    {8, {0.825f, 0.925f, 0.625f}, {0.015f, 0.0925f, 0.04f}, 1.25f, 1.125f},
    {17, {0.65f, 0.85f, 0.75f}, {0.02f, 0.085f, 0.03f}, 2.5f, 1.25f},
    {26, {0.475f, 0.775f, 0.875f}, {0.025f, 0.0775f, 0.02f}, 3.75f, 1.375f},
    {34, {0.3f, 0.7f, 1}, {0.03f, 0.07f, 0.01f}, 5, 1.5f},
};

}  // namespace

// Has no end of its own; EnergyBullet_Moving decides how long the ball lasts.
Routine C_Battle_AllyBullet::EnergyBullet_Animation() {
  for (int frame = kBlank;;) {
    frame = Random::Another(frames_.size(), frame);
    co_await Show({frame, 0.25f});
  }
}

// The box is rearmed after every second flicker, 2 * (0.1 + 0.05) = 0.3 apart, so a plasma ball
// can hit the same enemy repeatedly.
Routine C_Battle_AllyBullet::EnergyBullet_AnimationC() {
  for (int frame = kBlank;;) {
    for (int flicker = 0; flicker < 2; ++flicker) {
      frame = Random::Another(frames_.size(), frame);
      co_await Show({frame, 0.1f});
      co_await Show({kBlank, 0.05f});
    }
    box().Rearm();
  }
}

Routine C_Battle_AllyBullet::EnergyBullet_Moving() {
  // A time of 20 gives between 12 and 32 steps.
  const int steps = RoundToInt(C_Battle_AllyUnit::UnitApply_EnergyBulletTime * Random::Range(0.6f, 1.6f));
  float pace = 1;
  for (int i = 0; i < steps; ++i) {
    Advance(UnitApply_BulletSpeed * pace * 0.025f);
    // Stays above 1 until five steps are left, then fades from 0.9 to 0.18.
    renderer().color = White(0.18f * (steps - i));
    co_await Wait(0.03f);
    // The ball slows quickly: after ten steps it moves at about 31 percent of its first pace.
    pace *= 0.89f;
  }
  if (Apply_BulletID == BulletId::Flare) {
    Hit burst = hit_;
    burst.damage *= 2;
    Explode(BulletId::Flare, burst);
  }
  EndUse();
}

// A plain incinerate stays on the first tier, whose factors are 1. An inferno with a special value
// of 20 reaches the tier from 17, for 2.5 times the damage and 1.25 times the size. The growth
// ratio is set again here because the animation lowers it during each use.
void C_Battle_AllyBullet::Prepare_Incinerate() {
  FlameTier tier = kFlameTiers[0];
  for (const FlameTier& hotter : kFlameTiers) {
    if (Apply_BulletID == BulletId::Inferno && UnitApply_SpecialVar >= hotter.from) tier = hotter;
  }
  hit_.damage *= tier.attack;
  UnitApply_BulletSize *= tier.size;
  Incinerate_Color = tier.color;
  Incinerate_DColor = tier.drop;
  BulletSizeUpRatio = 1.115f;
}

Routine C_Battle_AllyBullet::Incinerate_Animation() {
  static constexpr Cue kDying[] = {{7, 0.04f}, {8, 0.04f}, {9, 0.03f, Box::Off}, {10, 0.03f}};
  // The range bonus works through time: 20 percent holds each frame for 0.06 instead of 0.05, and
  // the flame travels on meanwhile.
  co_await Play(1, 6, (1 + DB::AllyUnitVar_IncinerateRangeRatio * 0.01f) * 0.05f);
  // Incinerate_Moving reads both fields at each step, so the running motion slows and almost stops
  // growing from here.
  BulletSizeUpRatio = 1.01f;
  UnitApply_BulletSpeed *= 0.5f;
  co_await Play(kDying);
  EndUse();
}

Routine C_Battle_AllyBullet::Incinerate_Moving() {
  const Color from = Incinerate_Color, drop = Incinerate_DColor;
  Advance(UnitApply_BulletSpeed * 0.01f);
  for (int i = 0;; ++i) {
    Advance(UnitApply_BulletSpeed * 0.033f);
    co_await Wait(0.03f);
    // Growth compounds: five steps at 1.115 make the flame about 1.72 times as large.
    object().SetScale(object().scale.x * BulletSizeUpRatio);
    renderer().color = {from.r - drop.r * i, from.g - drop.g * i, from.b - drop.b * i, 1 - 0.05f * i};
  }
}

void C_Battle_AllyBullet::Prepare_Tsunami() {
  if (Apply_BulletID == BulletId::Tsunami) {
    const float shade = Random::Range(0.7f, 1);
    renderer().color = {shade, shade, 1};
  }
  // Drawn once and used for the first three frames, so a delay of 0.2 holds them for 0.38, 0.2 and
  // 0.2.
  TsunamiDelayRan = Random::Range(Apply_BulletID == BulletId::GreatWave ? 0.2f : 0.15f, 0.35f);
}

Routine C_Battle_AllyBullet::Tsunami_Animation() {
  static constexpr Cue kBreaking[] = {{8, 0.15f, Box::Off}, {9, 0.14f}, {10, 0.13f}};
  co_await Show({1, TsunamiDelayRan + 0.18f});
  co_await Play(2, 3, TsunamiDelayRan);
  co_await Play(4, 7, 0.16f);
  co_await Play(kBreaking);
  EndUse();
}

// The step is drawn once, so each wave keeps an even pace of its own; UnitApply_BulletSpeed plays
// no part. The loop runs until Tsunami_Animation ends the use.
Routine C_Battle_AllyBullet::Tsunami_Moving() {
  const float step =
      Apply_BulletID == BulletId::FrostWave ? Random::Range(0.35f, 0.38f) : Random::Range(0.295f, 0.315f);
  for (int i = 0;; ++i) {
    Advance(step);
    renderer().color = White(1 - 0.02f * i);
    co_await Wait(0.03f);
  }
}

}  // namespace spelltide
