// Plays many games at once. A game lives in statics, so each gets a process of its own.
#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "driver/headless_game.h"

namespace spelltide {

struct Workers {
  int seeds = 20, first_seed = 1, jobs = 4;
  std::string resources_directory;

  // The results of `play` on one new game for each seed. Every game begins at the menu, with an empty save.
  template <class Play>
  auto ForEachSeed(Play play) const {
    using Result = std::invoke_result_t<Play, HeadlessGame&>;
    static_assert(std::is_trivially_copyable_v<Result>, "results come back through shared memory");
    std::vector<Result> results(seeds);
    Run(results.data(), sizeof(Result), [&](HeadlessGame& game, void* out) { new (out) Result(play(game)); });
    return results;
  }

 private:
  void Run(void* results, std::size_t size, const std::function<void(HeadlessGame&, void*)>& play) const;
};

}  // namespace spelltide
