/*
 * Forks workers that share an array of slots, one for each task. Workers claim slots by their
 * flags and write the results there; the parent waits for them all, then copies the slots into
 * outcomes.
 */
#include "bake/workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>

#include "bake/support.h"

namespace bake {
namespace {

// One task's place in the memory that the workers share.
struct Slot {
  std::atomic_flag taken;
  bool succeeded = false;
  // This text survives if a worker dies before it writes a result.
  char text[1001] = "the worker died";
};

[[noreturn]] void Work(std::span<Slot> slots, const std::function<std::string(size_t)>& task) noexcept {
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    // Whichever process sets the flag first owns the task; the others move on.
    if (slot.taken.test_and_set()) continue;
    try {
      std::snprintf(slot.text, sizeof slot.text, "%s", task(i).c_str());
      slot.succeeded = true;
    } catch (const std::exception& error) {
      std::snprintf(slot.text, sizeof slot.text, "%s", error.what());
    }
  }
  // Skips exit handlers and the flushing of stdio buffers inherited from the parent, which could
  // otherwise print twice.
  _exit(0);
}

}  // namespace

std::vector<Outcome> RunInWorkers(size_t count, const std::function<std::string(size_t)>& task) {
  if (count == 0) return {};
  void* memory = mmap(nullptr, count * sizeof(Slot), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory with the workers");
  const std::span slots(static_cast<Slot*>(memory), count);
  // Has to precede fork, so that the workers find the flags clear.
  std::uninitialized_value_construct(slots.begin(), slots.end());

  std::vector<pid_t> workers(std::clamp<size_t>(UsableProcessors(), 1, count));
  for (pid_t& worker : workers) {
    worker = fork();
    if (worker == 0) Work(slots, task);
  }
  for (const pid_t worker : workers) {
    // A failed fork leaves -1, which waitpid would take to mean any child.
    if (worker > 0) waitpid(worker, nullptr, 0);
  }

  std::vector<Outcome> outcomes;
  for (const Slot& slot : slots) outcomes.push_back({slot.succeeded, slot.text});
  munmap(memory, slots.size_bytes());
  return outcomes;
}

}  // namespace bake
