// How values are written in save files and in the cloud text, the same in every locale. A layout is a list of slots,
// which serves for reading and for writing, so that the two cannot drift apart.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace spelltide {

struct Bounds {
  double least = 0, most = std::numeric_limits<int>::max();

  constexpr bool Holds(double value) const { return value >= least && value <= most; }
};

inline constexpr Bounds kAnyInteger{.least = std::numeric_limits<int>::min()};

// One stored value: where it lives and what it may be. A text in place of a pointer is filler, which is never read.
struct Slot {
  std::variant<std::string_view, bool*, int*, float*, double*> value;
  Bounds bounds;
};
using Slots = std::vector<Slot>;

template <class Range>
Slots SlotsOf(Range& values, Bounds bounds = {}) {
  Slots slots;
  for (auto& value : values) slots.push_back({&value, bounds});
  return slots;
}

// "12", "0.25", "True".
std::string TextOf(const Slot& slot);

// Fills as many slots as there are texts for. False, with some slots perhaps filled, if a text is not of its slot's
// type or is out of its bounds.
[[nodiscard]] bool Fill(const Slots& slots, std::span<const std::string> texts);

// A compact JSON array, of the values themselves or of their texts.
std::string JsonValues(const Slots& slots);
std::string JsonTexts(const Slots& slots);

// The texts of the elements of a stored JSON array; nothing if it is not one. Base64 has no "[", so a text with one is
// plain and any other is deciphered first.
std::optional<std::vector<std::string>> ReadStoredArray(std::string_view stored);

}  // namespace spelltide
