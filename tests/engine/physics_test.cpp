/*
 * Drives the physics engine step by step on hand-placed boxes and checks which contacts it reports
 * and where it moves solid bodies. A Listener is attached to a box with a mask of layers; it notes
 * the number of the other object, taken from that object's name, when a contact begins, and can
 * count the steps it lasts. Random scenes are compared with a separate geometric check, while
 * small scenes pin down rearming, switching, the order of contacts within a step, and pushing.
 */
#include "engine/physics.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/random.h"
#include "support/bare_engine.h"

namespace spelltide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layers kRed = 1, kBlue = 2;

class Listener : public Behaviour {
 public:
  std::vector<int> touches;
  int steps_touching = 0;
  std::function<void(Object&)> on_touch;

  void OnTouch(Object& other) override {
    touches.push_back(other.number());
    if (on_touch) on_touch(other);
  }
  void OnTouching(Object&) override { ++steps_touching; }
};

class PhysicsTest : public testing::Test {
 protected:
  BoxCollider& Box(int number, Vec3 at, Layers layer, Vec3 size = {1, 1, 1}) {
    return engine.scene().world().NewChild(std::to_string(number), at).Add<BoxCollider>(size, layer);
  }
  BoxCollider& Solid(Vec3 at) {
    BoxCollider& box = Box(0, at, kRed);
    box.solid = true;
    return box;
  }
  static Listener& Listen(BoxCollider& box, Layers layers, bool every_step = false) {
    Listener& listener = box.object().Add<Listener>();
    box.Listen(listener, layers, every_step);
    return listener;
  }
  void Step(int steps = 1) {
    for (; steps > 0; --steps) engine.scene().physics().Step();
  }

  BareEngine engine;
};

// By corners and edges, where the engine goes by centres and extents.
bool TouchByBruteForce(const BoxCollider& a, const BoxCollider& b) {
  const auto corners = [](const BoxCollider& box) {
    std::vector<Vec2> all;
    for (const Vec2 k : {Vec2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
      all.push_back(box.object().WorldPose().At(box.center.xy() + Vec2{box.size.x * k.x, box.size.y * k.y}));
    }
    return all;
  };
  const auto outside_an_edge = [](const std::vector<Vec2>& own, const std::vector<Vec2>& other) {
    // The corners run counterclockwise, so a cross product of 0 or less puts a point outside that
    // edge. If one edge has all the other box's corners outside, the boxes are apart.
    for (int i = 0; i < 4; ++i) {
      if (std::ranges::all_of(other, [&](Vec2 p) { return Cross(own[(i + 1) % 4] - own[i], p - own[i]) <= 0; }))
        return true;
    }
    return false;
  };
  const float depth_apart = a.object().position.z + a.center.z - b.object().position.z - b.center.z;
  return std::abs(depth_apart) < (a.size.z + b.size.z) / 2 && !outside_an_edge(corners(a), corners(b)) &&
         !outside_an_edge(corners(b), corners(a));
}

TEST_F(PhysicsTest, AgreesWithBruteForceOnRandomScenes) {
  using Random::Range;
  Random::Seed(7);
  std::vector<BoxCollider*> boxes;
  // Odd boxes are red, even ones blue. Every third box listens to both colours, the others to red
  // alone: box 4 hears of odd boxes only, box 3 of both kinds. The condition on k and i below says
  // the same.
  for (int i = 0; i < 220; ++i) {
    boxes.push_back(&Box(i, {}, i % 2 ? kRed : kBlue));
    Listen(*boxes.back(), i % 3 ? kRed : kRed | kBlue);
  }

  std::size_t contacts = 0;
  for (const float spread : {3.0f, 10.0f, 60.0f}) {  // the last is wider than the grid
    for (BoxCollider* box : boxes) {
      const float most = Random::Chance(10) ? 12 : 1.2f;
      box->size = {Range(0.05f, most), Range(0.05f, most), Range(0.5f, 4)};
      box->center = {Range(-1, 1), Range(-1, 1), Range(-1, 1)};
      box->object().position = {500 + Range(-spread, spread), Range(-spread, spread), Range(8, 12)};
      box->object().scale = {Range(0.5f, 2), Range(0.5f, 2), 1};
      box->object().SetRotation(Random::Chance(50) ? 0 : Range(0, 360));
      box->object().Get<Listener>()->touches.clear();
      // Without this, a pair that already touched in the previous scene would count as an old
      // contact and go unreported.
      box->Rearm();
    }
    Step();
    for (int i = 0; i < std::ssize(boxes); ++i) {
      // A multiset, so that a contact reported twice in the step fails too.
      std::multiset<int> expected;
      for (int k = 0; k < std::ssize(boxes); ++k) {
        if (k != i && (k % 2 || i % 3 == 0) && TouchByBruteForce(*boxes[i], *boxes[k])) expected.insert(k);
      }
      const std::vector<int>& touches = boxes[i]->object().Get<Listener>()->touches;
      ASSERT_EQ(std::multiset<int>(touches.begin(), touches.end()), expected) << "box " << i << ", spread " << spread;
      contacts += expected.size();
    }
  }
  EXPECT_GT(contacts, 1000u);
}

TEST_F(PhysicsTest, AContactBeginsOnceUntilEitherBoxIsRearmed) {
  BoxCollider &target = Box(1, {}, kRed), &sensor = Box(2, {}, 0);
  Listener& listener = Listen(sensor, kRed, true);
  Step(3);
  EXPECT_EQ(listener.touches.size(), 1u);
  EXPECT_EQ(listener.steps_touching, 3);

  sensor.Rearm();
  Step(2);
  target.Rearm();
  Step(2);
  target.object().position.x = 5;
  Step();
  target.object().position.x = 0;
  Step(2);
  // One touch at the start, one after each of the two rearmings, and one for parting and meeting
  // again.
  EXPECT_EQ(listener.touches.size(), 4u);
}

TEST_F(PhysicsTest, ABoxSwitchedOnBetweenStepsIsTestedOnce) {
  Box(1, {}, kRed);
  BoxCollider& sensor = Box(2, {}, 0);
  Listener& listener = Listen(sensor, kRed);
  sensor.SetEnabled(false);
  Step();
  EXPECT_THAT(listener.touches, IsEmpty()) << "merely waking is no reason for a test";

  // On and off again with no step between: the box still gets its one test in the next step, and
  // the two steps after that add nothing.
  sensor.SetEnabled(true);
  sensor.SetEnabled(false);
  Step(3);
  EXPECT_THAT(listener.touches, ElementsAre(1));
}

TEST_F(PhysicsTest, AnEarlierContactOfTheStepCancelsLaterOnes) {
  Box(1, {}, kRed);
  Box(2, {}, kRed);
  Listener& bullet = Listen(Box(3, {}, 0), kRed);
  // Both targets touch the bullet and the blast in the same step. The first touch switches off
  // that target and the bullet, so the bullet must miss the second target and the blast must miss
  // the first.
  bullet.on_touch = [&](Object& other) {
    other.Get<BoxCollider>()->SetEnabled(false);
    bullet.object().SetActive(false);
  };
  Listener& blast = Listen(Box(4, {}, 0), kRed);
  Step();
  ASSERT_EQ(bullet.touches.size(), 1u);
  EXPECT_THAT(blast.touches, ElementsAre(3 - bullet.touches[0]));
}

TEST_F(PhysicsTest, SolidBodiesSpreadOutAndStayInTouch) {
  BoxCollider& frozen = Solid({});
  frozen.frozen = true;
  Listener& listener = Listen(frozen, kRed, true);
  // At 0.9 in depth the flier still overlaps the others, whose boxes are 1 deep, so it is in touch
  // with them but is not pushed.
  BoxCollider& flier = Solid({0.1f, 0, 0.9f});
  std::vector<BoxCollider*> crowd{&frozen};
  for (int i = 0; i < 12; ++i) crowd.push_back(&Solid({}));
  Step(200);

  EXPECT_EQ(frozen.object().position, Vec3{});
  EXPECT_EQ(flier.object().position.x, 0.1f);
  for (const BoxCollider* a : crowd) {
    for (const BoxCollider* b : crowd) {
      EXPECT_TRUE(a == b || Length(a->object().position.xy() - b->object().position.xy()) > 0.9f);
    }
  }
  // The flier alone accounts for one count in this step. A second needs a pushed body that came to
  // rest still touching the frozen one, not just clear of it.
  listener.steps_touching = 0;
  Step();
  EXPECT_GT(listener.steps_touching, 1) << "besides the flier, those at rest against it";
}

TEST_F(PhysicsTest, ABodyThatHoldsItsGroundLosesOnlyItsOwnStep) {
  BoxCollider& body = Solid({});
  body.holds_ground = true;
  Object& bully = Solid({1, 0, 0}).object();
  bully.Get<BoxCollider>()->mass = 100;
  // With no stride, the heavier bully presses in and the body must not give way. With 0.05 a step
  // it would walk 2.5 in fifty steps, but it loses each stride against the bully, put back at 0.7
  // to overlap it, and is driven no further back than where it started.
  for (const float stride : {0.0f, 0.05f}) {
    for (int i = 0; i < 50; ++i) {
      body.object().Move({stride, 0});
      bully.Move({-0.1f, 0});
      Step();
      if (stride > 0) bully.position.x = 0.7f;
    }
    EXPECT_NEAR(body.object().position.x, 0, 0.001f) << stride;
  }
}

}  // namespace
}  // namespace spelltide
