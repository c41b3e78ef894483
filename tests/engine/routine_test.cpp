/*
 * Starts coroutine routines on an actor in a bare engine and checks when they resume, how they are
 * stopped and whether their frames are freed. The routines leave their marks in the actor's
 * counters; the tests advance the engine frame by frame and compare. A frame is a sixtieth of a
 * second, so the expected frame numbers follow from wait, count and time scale.
 */
#include <gtest/gtest.h>

#include "support/bare_engine.h"

namespace spelltide {
namespace {

class Actor : public Behaviour {
 public:
  int steps = 0;
  bool done = false;

  Routine Waits(int count, Wait wait) {
    // Steps(0) still makes one step and one wait, hence count - 1 for count waits.
    co_await Steps(count - 1, wait, [this](int) { ++steps; });
    done = true;
  }

  Routine HurryThenWait() {
    for (int i = 0; i < 30; ++i) co_await Wait(0.001f);
    co_await Wait(0.5f);
    done = true;
  }

  // Does `deed` on its second step, and would then go on counting for ever. The token shows whether its frame lives.
  Routine Acts(std::function<void()> deed, [[maybe_unused]] std::shared_ptr<int> token) {
    co_await Wait(0);
    deed();
    for (;; ++steps) co_await Wait(0);
  }

  Routine Calls(std::function<void()> deed) {
    deed();
    co_return;
  }
};

// Gives 10000 for a routine that never finishes, so the loop ends either way.
int FramesUntilDone(BareEngine& engine, const Actor& actor) {
  int frames = 0;
  for (; !actor.done && frames < 10000; ++frames) engine.RunFrame();
  return frames;
}

TEST(Routine, WaitsAddUpToWithinAFrame) {
  // Remainders carry over: 21 waits of 0.02 s make 0.42 s or 25.2 frames, hence 26, not the 42
  // that rounding up each wait would give. Yet a wait takes at least one frame, so ten of 1 ms
  // need ten. At scale 0 even Wait(0) does not end.
  const struct {
    int count;
    Wait wait;
    float scale;
    int frames;
  } cases[] = {
      {21, Wait(0.02f), 1, 26},        {1, Wait(0.05f), 1, 3},  {60, Wait(1), 1, 3600}, {10, Wait(0.001f), 1, 10},
      {10, WaitRealtime(0.1f), 0, 60}, {10, Wait(0.1f), 2, 30}, {1, Wait(0), 0, 10000},
  };
  for (const auto& [count, wait, scale, frames] : cases) {
    BareEngine engine;
    Time::scale = scale;
    Actor& actor = engine.NewInWorld<Actor>();
    actor.Start(&Actor::Waits, count, wait);
    EXPECT_EQ(actor.steps, 1) << "the first step runs at once";
    EXPECT_EQ(FramesUntilDone(engine, actor), frames) << count << " waits at scale " << scale;
  }
}

TEST(Routine, ShortWaitsBuildUpNoDebt) {
  BareEngine engine;
  Actor& actor = engine.NewInWorld<Actor>();
  actor.Start(&Actor::HurryThenWait);
  // Thirty frames for the short waits, thirty for the half second.
  EXPECT_EQ(FramesUntilDone(engine, actor), 60);
}

TEST(Routine, StopsByNameAndByNumber) {
  BareEngine engine;
  Actor& actor = engine.NewInWorld<Actor>();
  for (const int count : {100, 100, 200}) actor.Start(&Actor::Waits, count, Wait(0));
  actor.Start(&Actor::HurryThenWait);

  // Both routines started with 100 end and the one with 200 goes on, so five frames add five
  // steps.
  actor.Stop(&Actor::Waits, 100);
  actor.steps = 0;
  engine.Run(5);
  EXPECT_EQ(actor.steps, 5);

  actor.Stop(&Actor::Waits);
  EXPECT_FALSE(actor.IsRunning(&Actor::Waits));
  EXPECT_TRUE(actor.IsRunning(&Actor::HurryThenWait));
}

TEST(Routine, CanBeEndedFromWithinInEveryWay) {
  using Deed = void (*)(BareEngine&, Actor&);
  const std::pair<const char*, Deed> deeds[] = {
      {"stops itself", [](BareEngine&, Actor& actor) { actor.Stop(&Actor::Acts); }},
      {"is stopped by one it starts",
       [](BareEngine&, Actor& actor) { actor.Start(&Actor::Calls, [&] { actor.StopAll(); }); }},
      {"deactivates its object", [](BareEngine&, Actor& actor) { actor.object().SetActive(false); }},
      {"blinks its parent",
       [](BareEngine&, Actor& actor) {
         actor.object().parent()->SetActive(false);
         actor.object().parent()->SetActive(true);
       }},
      {"destroys its parent", [](BareEngine&, Actor& actor) { actor.object().parent()->Destroy(); }},
      {"changes the scene", [](BareEngine& engine, Actor&) { engine.LoadScene("Second"); }},
  };
  for (const auto& [name, deed] : deeds) {
    BareEngine engine;
    Actor& actor = engine.scene().world().NewChild("parent").NewChild("child").Add<Actor>();
    const auto token = std::make_shared<int>();
    actor.Start(
        &Actor::Acts, [&, deed = deed] { deed(engine, actor); }, token);
    // One owner is the local token, the other the copy in the suspended frame; the count falls to
    // 1 once that frame is destroyed.
    EXPECT_EQ(token.use_count(), 2) << name;
    engine.Run(3);
    EXPECT_EQ(token.use_count(), 1) << name;
  }
}

TEST(Routine, RestartedFromWithinLeavesOneInstance) {
  BareEngine engine;
  Actor& actor = engine.NewInWorld<Actor>();
  const auto restart = [&] {
    actor.Stop(&Actor::Acts);
    actor.Start(
        &Actor::Acts, [] {}, nullptr);
  };
  actor.Start(&Actor::Acts, restart, nullptr);
  engine.Run(12);
  // Frame 1 restarts, frame 2 runs the empty deed, frames 3 to 12 count. A surviving first
  // instance would add steps of its own.
  EXPECT_EQ(actor.steps, 10);
}

}  // namespace
}  // namespace spelltide
