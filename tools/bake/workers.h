// Runs tasks in worker processes, one for each core. Threads will not do for drawing: Cairo's object pools are global,
// and threads that contend for them make a displacement filter several times slower.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Outcome {
  bool succeeded = false;
  std::string text;  // What the task returned or threw, up to 1,000 bytes.
};

// A task's changes to memory stay in its worker. Call it while the process has no other threads.
std::vector<Outcome> RunInWorkers(size_t count, const std::function<std::string(size_t)>& task);

}  // namespace bake
