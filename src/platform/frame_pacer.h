// Tells how many of the game's fixed frames the wall clock owes.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace spelltide {

class FramePacer {
 public:
  static constexpr int kMostAtOnce = 4;

  int FramesOwed(double seconds_passed) {
    // A display at very nearly 60 Hz gets one frame a refresh: following it exactly would drop or double one now and
    // then.
    const double frames = seconds_passed * Time::kFramesPerSecond;
    recent_ += (std::min(frames, 2.0) - recent_) * 0.1;
    const bool in_step = std::abs(recent_ - 1) < 0.03 && std::abs(frames - 1) < 0.5;
    owed_ = std::min<double>(owed_ + (in_step ? 1 : frames), kMostAtOnce);
    const int whole = static_cast<int>(owed_);
    owed_ -= whole;
    return whole;
  }

 private:
  double recent_ = 1;  // frames between calls, smoothed
  double owed_ = 0.5;  // starts midway, where jitter cannot tip it
};

}  // namespace spelltide
