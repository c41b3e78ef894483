/*
 * Gives the baker its hashing, trimming, file access and a simple thread pool. RunInParallel
 * starts as many threads as UsableProcessors allows and lets them draw task numbers from a shared
 * counter until none are left.
 */
#include "bake/support.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace bake {

uint64_t Hash(std::string_view bytes, uint64_t seed) {
  // The unsigned type keeps bytes from 0x80 up from being sign-extended before the exclusive or.
  for (const unsigned char byte : bytes) seed = (seed ^ byte) * 0x100000001b3;
  return seed;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushing inside the test brings out errors that the destructor would swallow.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> FindFiles(const fs::path& directory, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(directory)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes it repeatable.
  std::ranges::sort(files);
  return files;
}

size_t UsableProcessors() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  // hardware_concurrency may return 0 when it cannot tell.
  return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& task) {
  std::vector<std::string> errors(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic increment gives an index to one thread only, and a thread writes just the error
    // entry of its own index, so no lock is needed.
    for (size_t i = next++; i < count; i = next++) {
      try {
        task(i);
      } catch (const std::exception& error) {
        errors[i] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers(std::min(count, UsableProcessors()));
  for (auto& worker : workers) worker = std::jthread(work);
  // Destroying a jthread joins it, so the errors are complete before they are read.
  workers.clear();
  std::erase(errors, "");
  return errors;
}

}  // namespace bake
