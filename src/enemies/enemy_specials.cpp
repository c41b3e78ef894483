// The two specials made of several pictures: the Drownroot with its tendrils, and the layered eye of the Unblinking.
#include <numeric>

#include "battle/battle_manager.h"
#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"
#include "engine/random.h"

namespace spelltide {
namespace {

// Offsets for the tendrils, one row for each layout. A row must name all five, since every tendril
// is placed even though at most four are raised.
constexpr Vec2 kTendrilLayouts[][C_Battle_EnemyUnit::kTendrils] = {
    {{-5.2f, 0.3f}, {-2, -3.8f}, {-1.5f, 4}, {4.5f, 2.3f}, {3.85f, -2}},
    {{-3.5f, -2.75f}, {-5, 1.6f}, {2.4f, -3.8f}, {-1.2f, 4.2f}, {5, 0.5f}},
    {{-5.2f, 0.2f}, {-2.2f, 3.7f}, {1.35f, -4}, {3.5f, 1.8f}, {5, -1.3f}},
};
// Just under the crowd: a tendril is taller than the mage, who must not vanish in it.
constexpr float kTendrilPictureDepth = 1.5f;

struct Layer {
  float depth;
  float scale;
  int fade_steps;  // until it is gone, when the eye closes
};
constexpr int kEyeLayers = 4;
// The second and third numbers are scale and fade steps. The last layer is blown up to 50 and
// takes longest to fade.
constexpr Layer kLayers[kEyeLayers] = {{52.002f, 1, 15}, {52.001f, 1, 10}, {52.002f, 1, 15}, {52.003f, 50, 20}};
constexpr int kPulsingLayer = 1, kGloomLayer = 3;

}  // namespace

void C_Battle_EnemyUnit::LayOutTendrils() {
  // The draw gives 1 to 3, which the subtraction turns into a row index.
  const auto& layout = kTendrilLayouts[Random::Int(1, 4) - 1];
  for (int i = 0; i < kTendrils; ++i) {
    const C_Battle_EnemyUnitDummy& tendril = *Array_ObjUnitSpecialDummy.at(i);
    // Each coordinate is stretched on its own, so -5.2 lands between -4.16 and -6.24 and the same
    // layout seldom looks alike twice.
    tendril.object().position = {layout[i].x * Random::Range(0.8f, 1.2f), layout[i].y * Random::Range(0.8f, 1.2f), -1};
    tendril.Motion_Unit->object().position.z = kTendrilPictureDepth;
  }
}

// Fades the body in over about 1.6 seconds, and only then makes it solid and raises the tendrils.
// The sway runs 0, 1, 2, 1, so it swings back without a jump and loops until the routine is
// stopped.
Routine C_Battle_EnemyUnit::Unit_Action02() {
  const auto& frames = List_UnitMotionAction;
  const Frames sway{frames[0], frames[1], frames[2], frames[1]};
  Motion_Unit->sprite = sway[0];
  co_await Steps(20, Wait(0.08f), [this](int i) { Motion_Unit->color = White(i / 20.0f); });
  BoxCollider_ObjUnit->SetEnabled(true);
  RaiseTendrils();
  for (;;) co_await PlayFrames(*Motion_Unit, sway, 0.08f);
}

// Three of the five, and a fourth on an even chance.
void C_Battle_EnemyUnit::RaiseTendrils() {
  std::array<int, kTendrils> dormant;
  std::iota(dormant.begin(), dormant.end(), 0);
  // The limit is drawn anew on each pass, as 3 or 4. The first three passes always go ahead, the
  // fourth does so only on a 4, and a fifth never can.
  for (int raised = 0; raised < Random::Int(3, 5); ++raised) {
    // The first kTendrils - raised entries are those not yet picked. Picking index 1 of 0, 1, 2,
    // 3, 4 shifts the rest down to 0, 2, 3, 4, and the next draw looks at those four only, so no
    // tendril is raised twice.
    const auto pick = dormant.begin() + Random::Int(0, kTendrils - raised);
    C_Battle_EnemyUnitDummy& tendril = *Array_ObjUnitSpecialDummy.at(*pick);
    std::shift_left(pick, dormant.end(), 1);
    // Must come before Start_Unit01, whose routines would not start on an object that is not live.
    tendril.object().SetActive(true);
    tendril.Start_Unit01();
  }
}

void C_Battle_EnemyUnit::WitherTendrils() {
  for (C_Battle_EnemyUnitDummy* tendril : Array_ObjUnitSpecialDummy) {
    if (tendril->object().active()) tendril->Unit01_Destroy();
  }
}

SpriteRenderer& C_Battle_EnemyUnit::EyeLayer(int index) const {
  return *Array_ObjUnitSpecialDummy.at(index)->Motion_Unit;
}

// Frame 0 belongs to the body, and frames 1 to 4 go to the layers. Scale and picture depth are set
// again because the same objects serve as tendrils, which change both.
void C_Battle_EnemyUnit::LayOutEye() {
  for (int i = 0; i < kEyeLayers; ++i) {
    Object& part = Array_ObjUnitSpecialDummy.at(i)->object();
    part.position = {0, 0, kLayers[i].depth};
    part.SetScale(kLayers[i].scale);
    SpriteRenderer& layer = EyeLayer(i);
    layer.sprite = List_UnitMotionAction[i + 1];
    layer.color = White(0);
    layer.object().position.z = 0;
  }
}

// Body and layers appear together over about two seconds, and then the box goes on. The layers are
// only activated, not started as tendrils, so they neither writhe nor switch on boxes of their
// own.
Routine C_Battle_EnemyUnit::Unit_Action04() {
  Motion_Unit->sprite = List_UnitMotionAction[0];
  for (int i = 0; i < kEyeLayers; ++i) Array_ObjUnitSpecialDummy.at(i)->object().SetActive(true);
  co_await Steps(30, Wait(0.0666f), [this](int step) {
    Motion_Unit->color = White(step / 30.0f);
    for (int i = 0; i < kEyeLayers; ++i) EyeLayer(i).color = Motion_Unit->color;
  });
  BoxCollider_ObjUnit->SetEnabled(true);

  // At its dimmest, with `by` at 10, the body and the pulsing layer are at 20/30 opacity and the
  // gloom at 70/80. One pulse down and up takes about 1.8 seconds.
  const auto dim = [this](int by) {
    Motion_Unit->color = EyeLayer(kPulsingLayer).color = White((30 - by) / 30.0f);
    EyeLayer(kGloomLayer).color = White((80 - by) / 80.0f);
  };
  for (;;) {
    co_await Steps(10, Wait(0.09f), dim);
    co_await Steps(10, Wait(0.09f), [dim](int step) { dim(10 - step); });
  }
}

Routine C_Battle_EnemyUnit::CloseEye() {
  co_await Steps(20, Wait(0.1f), [this](int step) {
    // Each part fades at its own pace: at step 5 the body is at 5/10, the first layer at 10/15 and
    // the gloom at 15/20. The cast keeps the division from being done in whole numbers.
    const auto faded = [step](int steps) { return White(static_cast<float>(steps - step) / steps); };
    Motion_Unit->color = faded(10);
    for (int i = 0; i < kEyeLayers; ++i) EyeLayer(i).color = faded(kLayers[i].fade_steps);
  });
  // Cleared only when the two-second fade has run its course; stopping this routine early would
  // leave the count as it was.
  C_Battle_Manager::UnitEnemy26LiveNum = 0;
}

}  // namespace spelltide
