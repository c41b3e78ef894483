// The counters by which spell routines keep their rhythm.
#pragma once

namespace spelltide {

// For bursts whose shots each look for their own target. A burst always has at least one shot.
class Countdown {
 public:
  explicit Countdown(float shots) : left_(shots) {}

  // Counts a shot and tells whether it ended the burst; the caller then loads the next.
  bool Spend() { return --left_ <= 0; }

 private:
  float left_;
};

// Lets a rapid spell sound only every so many shots. It starts silent, and runs on from one burst into the next.
class SoundPacer {
 public:
  explicit SoundPacer(int shots_per_sound) : shots_per_sound_(shots_per_sound) {}

  // Counts a shot and tells whether it sounds.
  bool Due() {
    const bool due = shots_ >= shots_per_sound_;
    shots_ = due ? 1 : shots_ + 1;
    return due;
  }

 private:
  int shots_per_sound_;
  int shots_ = 0;
};

}  // namespace spelltide
