/*
 * Measures and processes signals held as plain vectors of samples. Both loudness measures build on
 * WindowLevels: Loudness takes the loudest window after a high-pass, while SoundingRms averages
 * the windows that come near the loudest. Functions that take a non-const Signal work in place.
 * Filters and delay lines carry state from one sample to the next, so each pass over a signal
 * starts with new ones and runs in order.
 */
#include "bake/sound_signal.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace bake::sound {
namespace {

constexpr size_t kWindow = kSampleRate / 10;

// The RMS of each tenth of a second, in overlapping windows. A last, short window counts as padded with silence.
std::vector<double> WindowLevels(std::span<const float> signal) {
  std::vector<double> levels;
  for (size_t start = 0; start < signal.size(); start += kWindow / 4) {
    const size_t count = std::min(kWindow, signal.size() - start);
    // Equals dividing the sum of squares by the full window: a half-filled window with an RMS of
    // 0.2 counts as 0.141.
    levels.push_back(Rms(signal.subspan(start, count)) * std::sqrt(static_cast<double>(count) / kWindow));
  }
  return levels;
}

// A ring buffer that starts out silent. The cursor marks the oldest sample, which Push overwrites,
// so reading before pushing gives a delay of exactly Length() samples.
class Delay {
 public:
  explicit Delay(size_t length) : samples_(length) {}
  size_t Length() const { return samples_.size(); }
  double Oldest() const { return samples_[cursor_]; }
  void Push(double sample) {
    samples_[cursor_] = sample;
    if (++cursor_ == samples_.size()) cursor_ = 0;
  }

 private:
  std::vector<double> samples_;
  size_t cursor_ = 0;
};

}  // namespace

double Peak(std::span<const float> signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Rms(std::span<const float> signal) {
  double sum = 0;
  for (double sample : signal) sum += sample * sample;
  return signal.empty() ? 0 : std::sqrt(sum / signal.size());
}

double Loudness(const Signal& signal) {
  Signal audible = signal;
  ApplyFilter(audible, Pass::High, 110);
  return signal.empty() ? 0 : std::ranges::max(WindowLevels(audible));
}

double SoundingRms(const Signal& signal) {
  if (signal.empty()) return 0;
  const std::vector<double> levels = WindowLevels(signal);
  // Windows under about 8 % of the loudest are left out. The loudest always passes its own gate,
  // so the count below is never 0, even for silence.
  const double gate = std::ranges::max(levels) * Gain(-22);
  double sum = 0;
  int count = 0;
  for (double level : levels) {
    if (level < gate) continue;
    sum += level * level;
    ++count;
  }
  return std::sqrt(sum / count);
}

void Scale(Signal& signal, double gain) {
  for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& mix, const Signal& source, double gain, size_t offset) {
  mix.resize(std::max(mix.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) mix[offset + i] += source[i] * gain;
}

// The tanh stays below 1 and leaves the knee with a slope of 1, so the curve has no corner. With a
// ceiling of 1, a sample of 1.0 becomes 0.6 + 0.4 * tanh(1), about 0.90.
void SoftLimit(Signal& signal, double ceiling) {
  const double knee = 0.6 * ceiling;
  const double room = ceiling - knee;
  for (float& sample : signal) {
    const double excess = std::abs(sample) - knee;
    if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
  }
}

// The tangent runs off to infinity at half the sample rate, 22050 Hz, hence the cap. The filter's
// state is untouched, so this may be called for every sample.
void Filter::Tune(double hertz) { slope_ = std::tan(std::numbers::pi * std::min(hertz, 20000.0) / kSampleRate); }

// Solves both integrators for the current sample, then moves their states on by the trapezoidal
// rule. The low, high and damped band outputs add up to the input.
double Filter::Step(double input) {
  const double band = (band_state_ + slope_ * (input - low_state_)) / (1 + slope_ * (slope_ + damping_));
  const double low = low_state_ + slope_ * band;
  band_state_ = 2 * band - band_state_;
  low_state_ = 2 * low - low_state_;
  if (pass_ == Pass::Low) return low;
  return pass_ == Pass::Band ? band * damping_ : input - damping_ * band - low;
}

void ApplyFilter(Signal& signal, Pass pass, double hertz) {
  // A trace of offset keeps the state out of the denormal range, where arithmetic is very slow.
  constexpr double kOffset = 1e-20;
  Filter filter(pass, 0.707);
  filter.Tune(hertz);
  for (float& sample : signal) {
    const double filtered = filter.Step(sample + kOffset);
    // Removes what the offset leaves behind, so silence stays exactly 0 and RenderEffect can
    // recognise an empty mix.
    sample = std::abs(filtered) < 1e-12 ? 0 : filtered;
  }
}

// Four all-passes smear the input into eight damped delay lines, each of which feeds all the others.
Channels Reverberate(const Signal& dry, double seconds) {
  constexpr size_t kLines = 8;
  std::array smears{Delay(142), Delay(107), Delay(379), Delay(277)};
  // The lengths are different primes, so the echoes of the lines seldom fall together.
  std::array lines{Delay(1123), Delay(1381), Delay(1663), Delay(1949),
                   Delay(2251), Delay(2591), Delay(2903), Delay(3329)};
  std::array<double, kLines> feedback{}, damped{};
  // Each line loses its share of 60 dB on every pass. With 2 seconds, the line of 2251 samples (51
  // ms) loses 1.5 dB, a gain of 0.84.
  for (size_t n = 0; n < kLines; ++n) feedback[n] = Gain(-60 * Seconds(lines[n].Length()) / seconds);

  Signal input = dry;
  input.resize(dry.size() + Samples(seconds));
  ApplyFilter(input, Pass::High, 180);
  Channels wet(2, Signal(input.size()));
  for (size_t i = 0; i < input.size(); ++i) {
    double sample = input[i] + 1e-20;
    for (Delay& smear : smears) {
      const double fed = sample + 0.62 * smear.Oldest();
      sample = smear.Oldest() - 0.62 * fed;
      smear.Push(fed);
    }
    double sum = 0;
    for (size_t n = 0; n < kLines; ++n) {
      // A one-pole low-pass in the loop, which makes high frequencies die away sooner.
      damped[n] += 0.6 * (lines[n].Oldest() * feedback[n] - damped[n]);
      sum += damped[n];
      wet[n % 2][i] += 0.35 * damped[n];
    }
    for (size_t n = 0; n < kLines; ++n) {
      // Needs the finished sum, hence a second loop. Subtracting a quarter of it from the shuffled
      // outputs mixes the lines without changing their total energy, so only the feedback gains
      // and the damping make the sound decay.
      lines[n].Push((n & 2 ? sample : -sample) + damped[(n + 3) % kLines] - sum * 2 / kLines);
    }
  }
  return wet;
}

}  // namespace bake::sound
