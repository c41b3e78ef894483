// What the sound device would have played: the clips that the game started, mixed offline by the device's own rules
// (platform/mix_rules.h), so that a stretch of play can be heard and measured without a device.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace spelltide {

struct HeardSound {
  enum class Kind { OneShot, Music, MusicVolume, MusicStop };
  Kind kind;
  std::uint64_t frame;  // of the game's, counted from the recording's start; there are Time::kFramesPerSecond a second
  std::string file;
  float volume = 0;
};

struct MixdownSummary {
  int played = 0, dropped = 0;  // one-shots; dropped for too little gap or no free voice
  int most_at_once = 0;
  float seconds = 0;
  float peak_db = -INFINITY, rms_db = -INFINITY;  // of the whole, against full scale
};

// Writes `frames` of the game's time as a 32-bit float stereo WAV. A music event at frame 0 may lie in the past:
// `music_offset_seconds` says how far into the piece it then was.
MixdownSummary MixDown(const std::vector<HeardSound>& heard, std::uint64_t frames, double music_offset_seconds,
                       const std::string& file);

}  // namespace spelltide
