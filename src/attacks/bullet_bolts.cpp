// Bolts do not fly: the picture and the hit box run along them, frame by frame. The box is switched on only once, so a
// bolt hits each enemy once.
#include "attacks/bullet.h"
#include "battle/pools.h"
#include "engine/random.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

struct BoltStep {
  Cue cue;
  float centre = 0, width = 0;  // the stretch that the hit box covers; without a width it stays as it is
};

// clang-format off
constexpr BoltStep kLightning[] = {
    {{1, 0.055f}, -2.75f, 0.3f}, {{2, 0.055f}, -2.35f, 1},   {{kBlank, 0.033f}},
    {{3, 0.055f}, -1.45f, 2.8f}, {{4, 0.055f}, -0.5f, 4.6f}, {{kBlank, 0.033f}},
    {{5, 0.055f}, 0.5f, 4.8f},   {{6, 0.055f}, 0.9f, 4},     {{kBlank, 0.033f}},
    {{7, 0.055f}, 1.4f, 3},      {{8, 0.055f}, 1.9f, 2},     {{9, 0.055f}, 2.5f, 0.8f},
    {{10, 0.055f, Box::Off}},
};
constexpr BoltStep kBlade[] = {
    {{1, 0.048f}, -2.9f, 0.4f}, {{2, 0.048f}, -2.22f, 1.5f}, {{3, 0.048f}, -1.15f, 3.7f},
    {{4, 0.048f}, 0.03f, 5.5f}, {{5, 0.048f}, 0.37f, 4.8f},  {{6, 0.048f}, 0.85f, 3.8f},
    {{7, 0.048f}, 1.38f, 2.8f}, {{8, 0.048f}, 1.86f, 1.8f},  {{9, 0.048f}, 2.61f, 0.25f},
    {{10, 0.048f, Box::Off}},
};
constexpr BoltStep kSpark[] = {
    {{1, 0.052f}, -0.76f, 0.22f}, {{2, 0.052f}, -0.53f, 0.66f}, {{kBlank, 0.03f}},
    {{3, 0.052f}, -0.12f, 1.2f},  {{4, 0.052f}, 0.25f, 1.3f},   {{kBlank, 0.03f}},
    {{5, 0.052f}, 0.5f, 0.8f},    {{6, 0.052f}, 0.725f, 0.34f}, {{7, 0.052f, Box::Off}},
    {{8, 0.052f}},
};
// clang-format on

// Chain lightning hurries through the first steps, and throws its next link as soon as they are over.
constexpr float kChainHolds[] = {0.03f, 0.03f, 0.03f, 0.05f, 0.05f, 0.03f};

struct Bolt {
  BulletId id;
  std::span<const BoltStep> steps;
  float middle;     // how far along it the picture's origin lies
  float shift;      // from the caster to its root
  bool uneven;      // comes in lengths of 80 to 100 percent
  float creep = 0;  // forward, with each new frame
};

constexpr Bolt kBolts[] = {
    {.id = BulletId::Electric, .steps = kLightning, .middle = 2.9f, .shift = 0.44f, .uneven = true},
    {.id = BulletId::ChainLightning, .steps = kLightning, .middle = 2.9f, .shift = 0.44f, .uneven = true},
    {.id = BulletId::MagicBlade, .steps = kBlade, .middle = 2.9f, .shift = 0.62f},
    {.id = BulletId::BallLightningSpark, .steps = kSpark, .middle = 0.9f, .shift = 0.1f, .creep = 0.05f},
};

// A link's special value holds the links still to come in its tens, and the links before it in its last digit.
constexpr float kNewChain = -1;
constexpr float kOneLink = 10;

}  // namespace

void C_Battle_AllyBullet::Prepare_Electric() {
  const Bolt& bolt = RowOf(kBolts, Apply_BulletID);
  renderer().object().position = {bolt.middle, 0, 0};
  if (bolt.uneven) UnitApply_BulletSize *= Random::Range(0.8f, 1);
  if (bolt.id != BulletId::ChainLightning) {
    Advance(bolt.shift);
  } else if (UnitApply_SpecialVar == kNewChain) {
    Advance(bolt.shift);
    UnitApply_SpecialVar = kOneLink * Random::Int(1, 5);
  }
  renderer().flip_y = Random::Int(0, 2) == 1;
}

Routine C_Battle_AllyBullet::Electric_Animation() {
  const Bolt& bolt = RowOf(kBolts, Apply_BulletID);
  for (std::size_t i = 0; i < bolt.steps.size(); ++i) {
    BoltStep step = bolt.steps[i];
    if (step.cue.frame > 1) Advance(bolt.creep);
    if (step.width > 0) {
      box().center.x = step.centre;
      box().size.x = step.width;
    }
    if (bolt.id == BulletId::ChainLightning) {
      if (i < std::size(kChainHolds)) step.cue.hold = kChainHolds[i];
      if (i == std::size(kChainHolds) && UnitApply_SpecialVar >= kOneLink) Chain();
    }
    co_await Show(step.cue);
  }
  EndUse();
}

// Links alternately double back and strike off sideways, which keeps the chain near where it began.
void C_Battle_AllyBullet::Chain() {
  Script_AllyUnit->ChainLightning_Sound();
  const Vec2 tip = Transform_ObjElectric_EndPoint[1]->WorldPosition().xy();
  const bool doubles_back = FloorToInt(UnitApply_SpecialVar) % 2 == 0;
  const Aim aim = doubles_back ? Aim{tip, ApplyPUnit_Vector, 200}
                               : Aim{tip, Transform_ObjElectric_EndPoint[2]->WorldPosition().xy(), 80};

  auto* link = BattlePools::List_BulletElectric_Empty.Spawn<C_Battle_AllyBullet>(AtDepth(tip, 9.999f));
  if (!link) return;
  link->BulletAttack({.id = BulletId::ChainLightning,
                      .aim = aim,
                      .hit = {hit_.damage, hit_.death_chance},
                      .pierce = kPierceAll,
                      .size = UnitApply_BulletSize * Random::Range(0.92f, 1.15f),
                      .special = UnitApply_SpecialVar - kOneLink + 1});
}

}  // namespace spelltide
