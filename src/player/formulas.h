// One formula for each kind of statistic. `num` is an added amount, and `up` and `down` are percentages.
#pragma once

#include "engine/numbers.h"
#include "player/stats.h"

namespace spelltide::formula {

// Turns base values, added amounts and percentages into the figures the spells run on. The
// functions scale a base by Up and Down, and most then round it or hold it above a lower limit.
// Sizes and areas have bases in hundredths, brought to scale at the end.
inline float Bounded(float value) { return AtLeast(value, -kNoLimit); }
inline float Switch(float value) { return Clamp(value, 0, 1); }
inline float Whole(float value) { return AtLeast(Round(value), 0); }
// Rounds down where Whole rounds to the nearest: 2.7 gives 2 here and 3 there.
inline int WholeInt(float value) { return FloorToInt(AtLeast(value, 0)); }

// For waits, where "up" means sooner.
inline float Reversed(float up, float down) { return AtLeast(Up(down), 0) * ((100 - up) * 0.01f); }

// Life points for `base` percent of the attack.
inline float Damage(float base, float up, float down) {
  // The percentage is rounded before the attack is applied, and the product again after. An attack
  // of 50 and a base of 120 without upgrades give 60.
  return Whole(AllyStats::UnitApply_Attack * Round(base * Up(up) * Down(down, 0.01f)) * 0.01f);
}

inline float Count(const AllyStats& s, float base, float num, float up = 0, float down = 0) {
  // Rounds down after all factors: 2 + 1 at a ratio of 1.5 is 4.5 and gives 4.
  return AtLeast(std::floor(s.UnitApply_MagicCountRatio * Down(down, 0.01f) * (base + num) * Up(up)), 0);
}

inline float Area(const AllyStats& s, float base, float up, float down) {
  return AtLeast(Round(s.UnitApply_MagicAreaRatio * Down(down) * base * Up(up)) * 0.01f, 0);
}

inline float Size(float base, float up, float down, float least_share = 0.01f) {
  return Round(base * Up(up) * Down(down, least_share)) * 0.01f;
}

inline float SpellSize(const AllyStats& s, float base, float up, float down, float least_share = 0.01f) {
  return Bounded(Size(base, up, down, least_share) * s.UnitApply_MagicSizeRatio);
}

inline float Speed(const AllyStats& s, float base, float up, float down) {
  // The small lower limit keeps the speed above zero however strong the reductions.
  return AtLeast(s.UnitApply_ProjectileSpeedRatio * Down(down) * (base * 0.1f) * Up(up), 0.0001f);
}

inline float Interval(float base, float up, float down) { return base * Up(up) * Down(down); }

inline float Duration(const AllyStats& s, float base, float num, float up, float down, float least_share = 0) {
  // The added amount is in hundredths of the base's unit: 2 with 50 added makes 2.5.
  return AtLeast(s.UnitApply_MagicDurationRatio * Down(down, least_share) * (base + num * 0.01f) * Up(up), 0);
}

}  // namespace spelltide::formula
