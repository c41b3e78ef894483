// How the game's sound is mixed: the levels of its sources, how many one-shots sound at once, and the limiter behind
// them. The sound device follows these, and so does the driver's offline mixdown, so that what it renders is what a
// player hears.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace spelltide::mix {

inline constexpr int kRate = 44100, kChannels = 2;
inline constexpr int kVoices = 100;
inline constexpr int kFullLevel = 128;

// The game's usual volume of 0.1 is a comfortable level, not a whisper.
inline constexpr float kGain = 6.5f;
inline constexpr float kCeiling = 0.89f;
inline constexpr float kRecovery = 1.0f / (0.25f * kRate);
// Copies of one clip started together would only add up to one loud copy.
inline constexpr std::uint64_t kLeastGapMilliseconds = 25;

// A source's volume as a level from 0 to kFullLevel.
inline int Level(float volume) { return static_cast<int>(std::clamp(volume * kGain, 0.0f, 1.0f) * kFullLevel); }

// Ducks at once for a peak, and comes back slowly. `samples` are interleaved stereo.
class Limiter {
 public:
  void Apply(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += kChannels) {
      const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
      gain_ += (1 - gain_) * kRecovery;
      if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
      samples[i] *= gain_;
      samples[i + 1] *= gain_;
    }
  }

 private:
  float gain_ = 1;
};

}  // namespace spelltide::mix
