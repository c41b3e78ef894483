/*
 * Checks frame order, object creation, pooling and random numbers on a bare engine. A behaviour
 * appends a word to the test's string at each callback, which turns the order of calls into text
 * that can be compared.
 */
#include <gmock/gmock.h>

#include "engine/pool.h"
#include "engine/random.h"
#include "support/bare_engine.h"

namespace spelltide {
namespace {

using testing::ElementsAre;

class Diary : public Behaviour {
 public:
  explicit Diary(std::string& entries) : entries_(entries) {}

  void OnEnable() override { entries_ += "enable "; }
  void OnStart() override {
    entries_ += "start ";
    Start(&Diary::Tick);
  }
  void FixedUpdate() override { entries_ += "step "; }
  void Update() override { entries_ += "update "; }

 private:
  Routine Tick() {
    for (;;) {
      co_await Wait(0);
      entries_ += "routine ";
    }
  }

  std::string& entries_;
};

TEST(Scene, RunsAFrameInOrderAndFiftyStepsASecond) {
  BareEngine engine;
  std::string entries;
  engine.NewInWorld<Diary>(entries);
  engine.Run(2);
  // A step is 1/50 s and a frame 1/60 s, so the first step falls in the second frame, ahead of its
  // update.
  EXPECT_EQ(entries, "enable start update step update routine ");

  engine.Run(58);
  Time::scale = 0;
  engine.Run(60);
  // Updates go on at scale 0, which makes 120 over the three runs, while the steps stop at 50.
  EXPECT_EQ(std::ranges::count(entries, 'p') - 120, 50);  // each "update" has a p too
}

TEST(Scene, ATemplateWakesOnlyWhenItIsWhole) {
  BareEngine engine;
  std::string entries;
  Object& copy = engine.scene().world().Instantiate([&](Object& object) {
    // The child is added before "built" is written, yet is enabled after it, when the builder has
    // returned.
    object.NewChild("child").Add<Diary>(entries);
    entries += "built ";
  });
  EXPECT_EQ(entries, "built enable ");

  copy.SetName("12 monkeys");
  EXPECT_EQ(copy.number(), 0);
  copy.SetName(10601);
  EXPECT_EQ(copy.number(), 10601);
}

TEST(Pool, IsFirstInFirstOutAndHoldsNothingTwice) {
  BareEngine engine;
  Pool pool;
  pool.Fill({}, 2, engine.scene().world(), {});
  Object *first = pool.Take(), *second = pool.Take();
  EXPECT_EQ(pool.Take(), nullptr);

  for (Object* object : {second, second, first}) pool.Return(*object);
  // Braces evaluate their elements from left to right, so this is the order of taking.
  EXPECT_THAT((std::vector{pool.Take(), pool.Take(), pool.Take()}), ElementsAre(second, first, nullptr));
}

TEST(Random, GivesTheSameNumbersEverywhereWithinTheirBounds) {
  // The first output of SplitMix64 from seed 0 is 0xE220A8397B1DCDAF.
  Random::Seed(0);
  // The result comes from the leading bits; a remainder by 65536 would give 0xCDAF.
  EXPECT_EQ(Random::Int(0, 65536), 0xE220);

  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(Random::Int(-1, 3));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(Random::Int(5, 5), 5);
}

}  // namespace
}  // namespace spelltide
