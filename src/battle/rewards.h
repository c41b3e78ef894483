// What a battle is worth: the sums behind the screens that follow it.
#pragma once

#include <algorithm>

#include "engine/numbers.h"

namespace spelltide {

inline constexpr int kMasteredPractice = 100;
inline constexpr int kEndingPoints = 200;

// `gathered` is what time and kills have earned. Coins are paid on top, and teach the class nothing.
inline int BattlePoints(float gathered, float bonus_percent) {
  const float rate = std::floor((bonus_percent + 100) * 2);
  return FloorToInt(rate * gathered * 0.01f);
}

inline int BattlePractice(int points) { return std::clamp(FloorToInt(points * 0.028f), 0, 40); }
inline int EndingPractice(int points) { return FloorToInt(points * 0.075f); }

// It tapers off, so that no battle opens more than two classes.
inline int SciencePoints(int points) {
  int science = FloorToInt(points * 0.44f);
  if (science > 150) science = FloorToInt(science * 0.75f);
  if (science > 250) science = FloorToInt(science * 0.7f);
  return std::clamp(science, 0, 300);
}

}  // namespace spelltide
