// Signals at 44.1 kHz, and what effects and music both do to them: measure, mix, filter, reverberate.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

// A finished sound: one signal for mono, two of equal length for stereo.
using Channels = std::vector<Signal>;

inline size_t Samples(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
inline double Seconds(size_t samples) { return static_cast<double>(samples) / kSampleRate; }
inline double Gain(double decibels) { return std::pow(10.0, decibels / 20); }

double Peak(std::span<const float> signal);
double Rms(std::span<const float> signal);

// The RMS of the loudest tenth of a second, not counting the deep bass that small speakers drop.
double Loudness(const Signal& signal);

// The RMS of the stretches that sound, so that a part with long rests does not measure as a quiet one.
double SoundingRms(const Signal& signal);

void Scale(Signal& signal, double gain);

// Adds `source` from sample `offset` on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& source, double gain, size_t offset = 0);

// Rounds off the peaks so that none passes `ceiling`; samples below 60 % of it are untouched.
void SoftLimit(Signal& signal, double ceiling);

enum class Pass { Low, High, Band };

// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  Filter(Pass pass, double q) : pass_(pass), damping_(1 / q) {}
  void Tune(double hertz);
  double Step(double input);

 private:
  Pass pass_;
  double damping_;
  double slope_ = 0;
  double band_state_ = 0;
  double low_state_ = 0;
};

void ApplyFilter(Signal& signal, Pass pass, double hertz);

// The wet sound alone, in stereo, about as loud as `dry` and longer by `seconds`, in which it falls by 60 dB.
Channels Reverberate(const Signal& dry, double seconds);

}  // namespace bake::sound
