// The rounding and clamping that the game's rules are written in, and small helpers for lists of ids.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace spelltide {

// The upper bound of a clamp that is only there for its lower one.
inline constexpr float kNoLimit = 9999999;

// Unlike std::clamp this allows low > high: the lower bound is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float AtLeast(float value, float low) { return Clamp(value, low, kNoLimit); }

// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return static_cast<int>(Round(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

// The factors of a modifier that raises or lowers a statistic by a percentage.
constexpr float Up(float percent) { return (percent + 100) * 0.01f; }
constexpr float Down(float percent, float least = 0) { return AtLeast((100 - percent) * 0.01f, least); }

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// From `first` to `last`, both included.
inline std::vector<int> IdRange(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Removes one copy of `value`, the first; tells whether there was one.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// Each value once, in order of first appearance.
template <class T>
std::vector<T> Distinct(const std::vector<T>& list) {
  std::vector<T> distinct;
  for (const T& value : list) {
    if (!Contains(distinct, value)) distinct.push_back(value);
  }
  return distinct;
}

// An array indexed by the numbers its members go by: Family<int, 1, 6> has [1] to [6]. Indexing is checked.
template <class T, int First, int Last>
struct Family {
  static constexpr int kFirst = First, kLast = Last;
  std::array<T, Last - First + 1> members{};

  constexpr T& operator[](int number) { return members.at(number - First); }
  constexpr const T& operator[](int number) const { return members.at(number - First); }
  constexpr auto begin() { return members.begin(); }
  constexpr auto end() { return members.end(); }
  constexpr auto begin() const { return members.begin(); }
  constexpr auto end() const { return members.end(); }
};

}  // namespace spelltide
