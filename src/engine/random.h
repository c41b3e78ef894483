// The one source of chance. One seed gives one sequence on every machine and standard library.
//
// C++ does not fix the order in which a call's arguments or an operator's operands are worked out: where two draws meet
// in one expression, name them first (a braced list such as Vec2{Range(..), Range(..)} is safe).
#pragma once

#include <cstdint>

namespace spelltide::Random {

void Seed(std::uint64_t seed);
std::uint64_t State();

// From `low` up to but not including `high`; `low` when the range is empty.
int Int(int low, int high);

// From `low` to `high`, both included.
float Range(float low, float high);

// Draws 1 to 100 and tells whether that is at most `percent`.
inline bool Chance(float percent) { return static_cast<float>(Int(1, 101)) <= percent; }

// From 1 to `count`, but not `last`; a `last` of 0 rules nothing out.
int Another(int count, int last);

// One element of a list that is not empty.
template <class List>
auto Pick(const List& list) {
  return list[Int(0, static_cast<int>(list.size()))];
}

}  // namespace spelltide::Random
