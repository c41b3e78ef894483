/*
 * Rebuilds the sound of a recording by stepping through it one game frame at a time. At each step
 * the events that are due start or change voices and music, then the samples up to the next frame
 * are summed and limited. The finished buffer is measured and written out. Events must come sorted
 * by frame, since the walk stops at the first one that is not yet due.
 */
#include "driver/mixdown.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/clock.h"
#include "platform/mix_rules.h"

namespace spelltide {
namespace {

using namespace mix;

// A clip as the device holds it: stereo at the device's rate, a mono one on both sides at full level.
using Samples = std::vector<float>;

Samples Read(const std::string& file) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!sound) throw std::runtime_error("cannot read " + file);
  if (info.samplerate != kRate || info.channels < 1 || info.channels > 2) {
    throw std::runtime_error(file + " is not mono or stereo at the device's rate");
  }
  Samples read(static_cast<std::size_t>(info.frames) * info.channels);
  // The count that was really read sets the size, so a file shorter than its header claims leaves
  // no silent tail.
  read.resize(sf_readf_float(sound.get(), read.data(), info.frames) * info.channels);
  if (info.channels == kChannels) return read;
  Samples stereo(read.size() * kChannels);
  for (std::size_t i = 0; i < read.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = read[i];
  return stereo;
}

struct Voice {
  const Samples* samples;
  std::size_t at = 0;  // in samples, both sides counted
  float gain;
};

}  // namespace

MixdownSummary MixDown(const std::vector<HeardSound>& heard, std::uint64_t frames, double music_offset_seconds,
                       const std::string& file) {
  std::map<std::string, Samples> clips;
  // Each file is read once, at its first use. Voices keep pointers to these clips, which stay
  // valid because a std::map does not move its elements when others are added.
  const auto clip = [&](const std::string& path) -> const Samples& {
    auto found = clips.find(path);
    if (found == clips.end()) found = clips.emplace(path, Read(path)).first;
    return found->second;
  };
  // The division comes before the factor for the channels, so the result always falls on a left
  // sample. At 48000 Hz and 60 frames a second, for instance, frame 3 would start at 2400 * 2 =
  // 4800.
  const auto sample_of = [](std::uint64_t frame) {
    return static_cast<std::size_t>(frame * kRate / Time::kFramesPerSecond) * kChannels;
  };

  const std::size_t length = sample_of(frames);
  Samples out(length);
  MixdownSummary summary{.seconds = static_cast<float>(frames) / Time::kFramesPerSecond};
  std::vector<Voice> voices;
  Voice music{nullptr, 0, 0};                         // none while its samples are null
  std::map<std::string, std::uint64_t> last_started;  // in milliseconds
  Limiter limiter;

  auto next = heard.begin();
  for (std::size_t at = 0; at < length;) {
    const std::uint64_t frame = at / kChannels * Time::kFramesPerSecond / kRate;
    for (; next != heard.end() && next->frame <= frame; ++next) {
      const float gain = static_cast<float>(Level(next->volume)) / kFullLevel;
      switch (next->kind) {
        case HeardSound::Kind::OneShot: {
          const std::uint64_t now = next->frame * 1000 / Time::kFramesPerSecond;
          const auto last = last_started.find(next->file);
          const bool too_soon = last != last_started.end() && now - last->second < kLeastGapMilliseconds;
          // A silent one-shot counts neither as played nor as dropped, and it takes no voice.
          if (gain == 0) break;
          if (too_soon || std::ssize(voices) >= kVoices) {
            ++summary.dropped;
            break;
          }
          // Only a sound that starts resets the gap. Dropped repeats do not prolong it.
          last_started[next->file] = now;
          voices.push_back({&clip(next->file), 0, gain});
          ++summary.played;
          break;
        }
        case HeardSound::Kind::Music: {
          music = Voice{&clip(next->file), 0, gain};
          if (next->frame == 0 && !music.samples->empty()) {
            // The offset is cut to whole stereo frames before it is doubled, or left and right
            // could swap. The remainder handles music that has already looped.
            music.at = static_cast<std::size_t>(music_offset_seconds * kRate) * kChannels % music.samples->size();
          }
          break;
        }
        case HeardSound::Kind::MusicVolume: music.gain = gain; break;
        case HeardSound::Kind::MusicStop: music.samples = nullptr; break;
      }
    }
    // Voices that ended in an earlier step are already gone, so this counts only those that sound
    // in this one.
    summary.most_at_once = std::max(summary.most_at_once, static_cast<int>(voices.size()));

    // Up to the next frame's start, as the device would between two events.
    const std::size_t end = std::min(length, sample_of(frame + 1));
    for (std::size_t i = at; i < end; ++i) {
      float sum = 0;
      if (music.samples && !music.samples->empty()) {
        sum += (*music.samples)[music.at] * music.gain;
        music.at = (music.at + 1) % music.samples->size();  // the music loops
      }
      for (Voice& voice : voices) {
        if (voice.at < voice.samples->size()) sum += (*voice.samples)[voice.at++] * voice.gain;
      }
      out[i] = sum;
    }
    // Finished voices leave before the next events are looked at, which frees their places for new
    // one-shots.
    std::erase_if(voices, [](const Voice& voice) { return voice.at >= voice.samples->size(); });
    limiter.Apply(std::span(out).subspan(at, end - at));
    at = end;
  }

  double peak = 0, squares = 0;
  for (const float sample : out) {
    peak = std::max(peak, static_cast<double>(std::abs(sample)));
    squares += static_cast<double>(sample) * sample;
  }
  // Squares are already power, hence 10 here against 20 for the peak: a peak of 0.5 gives about -6
  // dB. Pure silence gives minus infinity, the same as the summary's defaults.
  if (!out.empty()) {
    summary.peak_db = static_cast<float>(20 * std::log10(peak));
    summary.rms_db = static_cast<float>(10 * std::log10(squares / static_cast<double>(out.size())));
  }

  SF_INFO info{.samplerate = kRate, .channels = kChannels, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
  if (!sound) throw std::runtime_error("cannot write " + file);
  sf_writef_float(sound.get(), out.data(), static_cast<sf_count_t>(out.size() / kChannels));
  return summary;
}

}  // namespace spelltide
