// What must hold of the game's readers whatever text they are given, and sound texts to start from. The fuzzers and the
// ordinary tests share both.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace spelltide::fuzz {

struct Reader {
  std::string_view name;
  // Tells whether the text was accepted. Throws a std::logic_error if the reader has broken a promise.
  bool (*check)(std::string_view text);
  std::vector<std::string> (*samples)();
};

// "save", "cloud" and "table".
std::span<const Reader> Readers();

}  // namespace spelltide::fuzz
