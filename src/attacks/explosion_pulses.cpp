// Blasts that hit more than once, or whose reach changes as they go.
#include "attacks/explosion.h"

namespace spelltide {

using enum Box;

Routine C_Battle_AllyExplosion::DestroyField_Animation() {
  // clang-format off
  static constexpr Cue kPulses[] = {
      {1, 0.07f, On}, {2, 0.08f, Off},                   {kBlank, 0.07f},
      {3, 0.08f, On}, {kBlank, 0.045f, Off}, {4, 0.08f}, {kBlank, 0.07f},
      {5, 0.08f, On}, {kBlank, 0.045f, Off}, {6, 0.08f}, {kBlank, 0.07f},
      {7, 0.08f, On}, {kBlank, 0.045f, Off}, {8, 0.08f}, {kBlank, 0.045f}, {9, 0.08f},
  };
  // clang-format on
  co_await Play(kPulses);
  Explosion_Destroy();
}

// The orbital strike swells, and heats from red to gold.
Routine C_Battle_AllyExplosion::Explosion41_Animation_A() {
  Object& blast = renderer().object();
  co_await Wait(0.05f);
  for (int i = 0; i <= 20; ++i) {
    SpriteRenderer_Sky->color = renderer().color = {1, 0.04f * i, 0, 2 - 0.04f * i};
    blast.SetScale(blast.scale.x * (1.035f - 0.0015f * i));
    co_await Wait(0.04f);
  }
}

Routine C_Battle_AllyExplosion::Explosion41_Animation_B() {
  struct Step {
    Cue cue;
    float side;
  };
  // clang-format off
  static constexpr Step kPulses[] = {
      {{1, 0.042f, On}, 0.9f},  {{2, 0.052f, Off}, 0.9f},  {{3, 0.054f}, 1},   {{4, 0.057f}, 1.14f}, {{5, 0.06f}, 1.28f},
      {{6, 0.063f, On}, 1.42f}, {{7, 0.066f, Off}, 1.66f}, {{8, 0.07f}, 1.8f}, {{9, 0.07f}, 1.84f},  {{10, 0.07f}, 1.86f},
      {{11, 0.07f, On}, 1.88f}, {{12, 0.07f, Off}, 1.88f},
  };
  // clang-format on
  for (const Step& step : kPulses) {
    ResizeBox({step.side, step.side});
    co_await Show(step.cue);
  }
  co_await Play(13, 15, 0.07f);
  Explosion_Destroy();
}

// The blaze bursts three times, each smaller, weaker and quicker than the last.
Routine C_Battle_AllyExplosion::Explosion50_Animation() {
  for (int burst = 0; burst < 3; ++burst) {
    const float strength = (6.6f - burst) * 0.15f;
    const float hold = 0.058f - burst * 0.004f;
    SetSize(strength);
    hit_.damage *= strength;
    co_await Play(1, 3, hold);
    box().SetEnabled(true);
    co_await Play(4, 5, hold);
    box().SetEnabled(false);
    co_await Play(6, 15, hold);
  }
  Explosion_Destroy();
}

// The great bomb swells for as long as it lasts.
Routine C_Battle_AllyExplosion::Explosion52_Animation_A() {
  Object& blast = renderer().object();
  return Steps(30, Wait(0.05f), [&blast](int i) { blast.SetScale(blast.scale.x * (1.045f - 0.0015f * i)); });
}

Routine C_Battle_AllyExplosion::Explosion52_Animation_B() {
  // clang-format off
  static constexpr Cue kPulses[] = {
      {1, 0.07f, On},  {2, 0.07f, Off},   {3, 0.12f},
      {4, 0.011f, On}, {5, 0.01f, Off},   {6, 0.095f}, {7, 0.09f},   {8, 0.085f},
      {9, 0.08f, On},  {10, 0.075f, Off}, {11, 0.07f}, {12, 0.065f}, {13, 0.06f}, {14, 0.055f}, {15, 0.05f},
  };
  // clang-format on
  co_await Play(kPulses);
  Explosion_Destroy();
}

// The great thunder's box stays on while it widens, so only those whom the core missed take the half hit.
Routine C_Battle_AllyExplosion::Explosion58_Animation() {
  // clang-format off
  static constexpr Cue kWidened[] = {
      {1, 0.04f},
      {kBlank, 0.025f, Off}, {2, 0.07f}, {3, 0.07f},
      {kBlank, 0.025f},      {4, 0.07f}, {5, 0.07f},
      {kBlank, 0.02f},       {6, 0.07f}, {7, 0.07f},
  };
  // clang-format on
  co_await Show({1, 0.03f, On});
  hit_.damage *= 0.5f;
  ResizeBox(box().size.xy() * 2.22f);
  co_await Play(kWidened);
  Explosion_Destroy();
}

}  // namespace spelltide
