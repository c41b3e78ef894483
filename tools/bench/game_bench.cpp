#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "battle/battle_manager.h"
#include "driver/errands.h"
#include "driver/scratch_directory.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/renderer.h"

namespace spelltide {
namespace {

struct Bench : ScratchDirectory, HeadlessGame {
  Bench() : HeadlessGame({.data_directory = path()}) {
    RedirectLog([](std::string_view) {});
  }

  double TakeSeconds() {
    const std::vector<float> times = TakeMeasurements().frame_microseconds;
    return std::accumulate(times.begin(), times.end(), 0.0) / 1e6;
  }
};

// The mage walks in a circle through a crowd that is kept at 600, with every spell at its highest level. The enemies
// have all the life there is, so that they live to be hit again and again.
class WorstBattle : public Bench {
 public:
  explicit WorstBattle(bool combinations) {
    StartBattle(*this, row::kFirstClass, 1);
    The<C_Battle_Manager>().StopAll();  // no items, so no choices; no level steps, so no autosaves
    LearnEverySpell(*this);
    if (combinations) {
      for (const int id : DB::AbilityRows(row::kFirstCombination, row::kCombinationCount)) Learn(*this, id);
    }
    DB::EnemyUnitVar_HpMaxRatioU = 1e6f;
    invincible = true;
  }

  void Advance() {
    constexpr int kKinds[] = {11, 12, 12, 13, 14, 15, 16, 17, 18, 22};
    const Vec2 here = scene().camera().position.xy();
    while (C_Battle_Manager::List_BattleUnitEnemy.size() < 600) {
      const Vec2 at = here + Vec2{Random::Range(-5, 5), Random::Range(-8, 8)};
      if (!The<C_Battle_Manager>().PlaceEnemy(kKinds[Random::Int(0, std::size(kKinds))], at)) break;
    }
    DB::AllyUnitGlobal_ManaStock = 0;
    DB::AllyUnitGlobal_ManaCost = 1e6f;
    HoldStick(Direction(frame_++ * 0.7f));
    RunFrame();
  }

 private:
  int frame_ = 0;
};

// Simulation and draw list, for one minute of play.
void BattleFrame(benchmark::State& state, bool combinations) {
  WorstBattle battle(combinations);
  for (int i = 0; i < 40 * Time::kFramesPerSecond; ++i) battle.Advance();
  std::vector<float> times;
  double allocations = 0, enemies = 0;
  battle.TakeMeasurements();
  for (auto _ : state) {
    battle.Advance();
    const HeadlessGame::Measurements frame = battle.TakeMeasurements();
    state.SetIterationTime(times.emplace_back(frame.frame_microseconds[0]) / 1e6);
    allocations += frame.allocations;
    enemies += C_Battle_Manager::List_BattleUnitEnemy.size();
  }
  std::ranges::sort(times);
  state.counters["p99_us"] = times[times.size() * 99 / 100];
  state.counters["allocations"] = allocations;
  state.counters["enemies"] = enemies / times.size();
}
BENCHMARK_CAPTURE(BattleFrame, EverySpell, false)->Iterations(3600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BattleFrame, EveryCombination, true)
    ->Iterations(3600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Its time means nothing: the drawing here is done by the processor.
void DrawCalls(benchmark::State& state, bool combinations) {
  WorstBattle battle(combinations);
  int most = 0;
  for (auto _ : state) {
    for (int i = 0; i < 7; ++i) battle.Advance();
    Renderer& renderer = battle.Render();
    renderer.Present();
    most = std::max(most, renderer.draw_calls());
  }
  state.counters["most"] = most;
}
BENCHMARK_CAPTURE(DrawCalls, EverySpell, false)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawCalls, EveryCombination, true)->Iterations(200)->Unit(benchmark::kMillisecond);

// The frame that leaves the menu, builds the battle and saves.
void BuildBattleScene(benchmark::State& state) {
  Bench game;
  for (auto _ : state) {
    ReachMenu(game);
    DB::List_AllyAbilityLearn = {row::kFirstClass};
    game.TakeSeconds();
    game.engine().LoadScene(scene_name::kBattleField);
    game.RunFrame();
    state.SetIterationTime(game.TakeSeconds());
    game.engine().LoadScene(scene_name::kMainMenu);
    game.RunFrame();
  }
}
BENCHMARK(BuildBattleScene)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// All the work from the program's start to the first frame of the menu scene. The fixed waits take no time here.
void Loading(benchmark::State& state) {
  for (auto _ : state) {
    Bench game;
    game.RunUntil("the menu", 10, [&] { return game.engine().scene_name() == scene_name::kMainMenu; });
  }
}
BENCHMARK(Loading)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spelltide
