/*
 * Measures two costs of the engine in a scene without the game: a physics step under a heavy load
 * and the starting of many routines. Both go through Measure, which warms up, then times only the
 * work and reports that time to the library by hand. That is why both are registered with
 * UseManualTime.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/allocations.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "support/bare_engine.h"

namespace spelltide {
namespace {

class Counter : public Behaviour {
 public:
  int touches = 0;

  void OnTouch(Object&) override { ++touches; }
  Routine Tick() { co_await Wait(0); }
};

// Times `work` alone, after enough rounds of `prepare` and `work` for every list to have found its size.
void Measure(benchmark::State& state, auto prepare, auto work) {
  for (int i = 0; i < 1000; ++i) prepare(), work();
  // Read after the warm-up, so that lists still growing to their full size do not count.
  const std::uint64_t allocations = AllocationsSoFar();
  for (auto _ : state) {
    prepare();
    const auto began = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  // This is the total over all the timed rounds, and it includes what `prepare` allocates, though
  // its time is left out.
  const std::uint64_t allocated = AllocationsSoFar() - allocations;
  state.counters["allocations"] = static_cast<double>(allocated);
}

// 624 enemies press in on one point while 1,500 attack boxes, turned every way, fly through them.
void PhysicsStep(benchmark::State& state) {
  constexpr Layers kEnemies = 1;
  constexpr Vec2 kReach{8, 11};
  const auto somewhere = [&] {
    return Vec3{Random::Range(-kReach.x, kReach.x), Random::Range(-kReach.y, kReach.y), 10};
  };
  // A fixed seed gives the same layout on every run, so that timings can be compared.
  Random::Seed(1);
  BareEngine engine;
  std::vector<Object*> enemies, attacks;
  for (int i = 0; i < 624; ++i) {
    // Every fourth body is a large one: 156 large and 468 small.
    BoxCollider& body = engine.NewInWorld<BoxCollider>(i % 4 ? Vec3{0.44f, 0.55f, 1} : Vec3{0.6f, 0.8f, 1}, kEnemies);
    body.solid = true;
    enemies.emplace_back(&body.object())->position = somewhere();
  }
  for (int i = 0; i < 1500; ++i) {
    BoxCollider& box = engine.NewInWorld<BoxCollider>(i % 5 ? Vec3{0.3f, 0.15f, 4} : Vec3{1.2f, 1, 4});
    // Only the attacks listen, and only for the enemies' layer, so touches are reported to the
    // attack's Counter.
    box.Listen(box.object().Add<Counter>(), kEnemies);
    box.object().SetRotation(Random::Range(0, 360));
    attacks.emplace_back(&box.object())->position = somewhere();
  }

  const auto move = [&] {
    // Each enemy takes a small step towards the origin, which packs the crowd ever closer.
    for (Object* enemy : enemies) enemy->Move(Normalized(enemy->position.xy()) * -0.015f);
    for (Object* attack : attacks) {
      attack->MoveForward(0.24f);
      // An attack that leaves the field starts again somewhere inside it, so all 1,500 stay in
      // play however long the run.
      if (std::abs(attack->position.x) > kReach.x || std::abs(attack->position.y) > kReach.y)
        attack->position = somewhere();
    }
  };
  Measure(state, move, [&] { engine.scene().physics().Step(); });
}
BENCHMARK(PhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Start1000Routines(benchmark::State& state) {
  BareEngine engine;
  std::vector<Counter*> owners;
  for (int i = 0; i < 1000; ++i) owners.push_back(&engine.NewInWorld<Counter>());
  // Starts one routine on each of 1,000 owners, so the time shown is for the whole thousand.
  const auto start = [&] {
    for (Counter* owner : owners) owner->Start(&Counter::Tick);
  };
  // The frame between two batches is `prepare`, so its time is not counted.
  Measure(
      state, [&] { engine.RunFrame(); }, start);
}
BENCHMARK(Start1000Routines)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spelltide
