/*
 * Runs one forked process for each seed and gathers the results through shared memory. The parent
 * keeps at most `jobs` children alive, and each child plays one game, writes to its own slot and
 * exits. Only when all have ended does the parent copy the slots out.
 */
#include "balance/workers.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "driver/errands.h"
#include "engine/log.h"

namespace spelltide {
namespace {

bool PlayOne(DriverOptions options, const std::function<void(HeadlessGame&)>& play) {
  // The process id keeps games that run side by side out of each other's saves.
  options.data_directory = fmt::format("/dev/shm/spelltide-balance-{}", getpid());  // battles save every minute
  options.draws = false;
  RedirectLog([](std::string_view) {});
  bool succeeded = true;
  try {
    HeadlessGame game(options);
    ReachMenu(game);
    play(game);
  } catch (const std::exception& error) {
    fmt::print(stderr, "seed {}: {}\n", options.seed, error.what());
    succeeded = false;
  }
  // The game went out of scope with the try block, so nothing of it is still using the directory.
  std::filesystem::remove_all(options.data_directory);
  return succeeded;
}

}  // namespace

void Workers::Run(void* results, std::size_t size, const std::function<void(HeadlessGame&, void*)>& play) const {
  void* shared = mmap(nullptr, size * seeds, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("no memory for the results");
  // A child inherits a copy of any text still in the buffer, which could then be printed twice.
  std::fflush(stdout);

  int failures = 0;
  for (int started = 0, ended = 0; ended < seeds;) {
    // With 20 seeds and 4 jobs, four games start at once, and each further one waits for an
    // earlier one to end.
    if (started == seeds || started - ended == jobs) {
      int status = 0;
      failures += wait(&status) < 0 || status != 0;
      ++ended;
      continue;
    }
    const int index = started++;
    if (fork() != 0) continue;
    const DriverOptions options{.resources_directory = resources_directory,
                                .seed = static_cast<std::uint64_t>(first_seed + index)};
    // Leaves without running the parent's exit handlers in the child. Success becomes status 0,
    // which the parent counts on.
    _exit(!PlayOne(options, [&](HeadlessGame& game) { play(game, static_cast<char*>(shared) + index * size); }));
  }

  std::memcpy(results, shared, size * seeds);
  munmap(shared, size * seeds);
  if (failures > 0) throw std::runtime_error(fmt::format("{} of {} games failed", failures, seeds));
}

}  // namespace spelltide
