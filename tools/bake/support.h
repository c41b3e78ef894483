// Small helpers that every part of the baker uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// FNV-1a: the same on every machine, unlike std::hash. Pass an earlier result as `seed` to hash several pieces.
uint64_t Hash(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325);

std::string_view Trim(std::string_view text);

// Both throw on failure.
std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);

// Every file beneath `directory` with that extension (".art"), sorted. A missing directory has none.
std::vector<fs::path> FindFiles(const fs::path& directory, std::string_view extension);

// How many processors this process may run on, so that `taskset -c 0-7` bakes on eight. At least one.
size_t UsableProcessors();

// Calls task(0) .. task(count - 1) on all usable cores and returns, in order, the messages of the tasks that threw.
std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& task);

}  // namespace bake
