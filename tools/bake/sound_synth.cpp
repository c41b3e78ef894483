// Renders a recipe: each layer on its own, then the echo, the room and the level.
#include <algorithm>
#include <numbers>
#include <random>

#include "bake/sound_recipe.h"
#include "bake/sound_text.h"

namespace bake::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kCeilingDecibels = -3.2;
constexpr int kEchoes = 3;

// The standard fixes this engine's sequence, so the noise is the same everywhere.
using Random = std::mt19937;

// The engine yields 32 bits, so dividing by 2^32 gives a value from 0 up to but not including 1.
double Uniform(Random& random) { return random() / 4294967296.0; }

// Softens the jump of a saw or square wave over two samples, which keeps high notes from aliasing.
double Smoothing(double phase, double advance) {
  // `advance` is the part of a turn covered by one sample. At phase 0 this returns -1, which lifts
  // the saw from -1 to 0, the middle of its jump.
  if (phase < advance) return -std::pow(1 - phase / advance, 2);
  if (phase > 1 - advance) return std::pow(1 + (phase - 1) / advance, 2);
  return 0;
}

double Saw(double turns, double advance) {
  const double phase = turns - std::floor(turns);
  return 2 * phase - 1 - Smoothing(phase, advance);
}

// The partials of a struck bar; the higher ones die first.
double Bell(double turns, double advance, double progress) {
  constexpr double kPartials[] = {1, 2.76, 5.4, 8.93};
  double sum = 0;
  // Partials from 0.3 of the sample rate (13230 Hz) up are left out. At 2000 Hz the third lies at
  // 10800 Hz and stays, while the fourth would be at 17860 Hz.
  for (int n = 0; n < 4 && kPartials[n] * advance < 0.3; ++n) {
    sum += std::sin(kTurn * turns * kPartials[n]) * std::exp(-n * (0.8 + 3 * progress));
  }
  return sum;
}

// Keeps the phase of one tone, so every tone needs its own. The layer and the random engine are
// held by reference and must outlive it.
class Oscillator {
 public:
  Oscillator(const Layer& layer, Random& random) : layer_(layer), random_(random) {}

  double Step(double hertz, double progress) {
    const double advance = hertz / kSampleRate;
    turns_ += advance;
    // The modulation fades to nothing by the end of the layer. It is added to a copy of the phase,
    // so it never builds up in turns_.
    const double turns = turns_ + layer_.fm_index * (1 - progress) * std::sin(kTurn * turns_ * layer_.fm_ratio) / kTurn;
    switch (layer_.wave) {
      case Wave::Sine: return std::sin(kTurn * turns);
      case Wave::Triangle: return std::asin(std::sin(kTurn * turns)) * 4 / kTurn;
      case Wave::Saw: return Saw(turns, advance);
      // Two saws half a turn apart cancel each other's slopes and leave steps between -1 and 1.
      case Wave::Square: return Saw(turns, advance) - Saw(turns + 0.5, advance);
      case Wave::Bell: return Bell(turns, advance, progress);
      case Wave::Crackle:
        // `advance` serves as the chance of a new grain at this sample, which averages `hertz`
        // grains a second. A grain halves in about 46 samples, 1 ms.
        grain_ = Uniform(random_) < advance ? 0.3 + 0.7 * Uniform(random_) : grain_ * 0.985;
        return grain_ * (2 * Uniform(random_) - 1);
      default: return 2 * Uniform(random_) - 1;
    }
  }

 private:
  const Layer& layer_;
  Random& random_;
  double turns_ = 0;
  double grain_ = 1;
};

// Rises as a square, then falls as a line times an exponential, so it reaches 0 at the layer's end
// even without decay. With a decay of 3 it stands at 0.5 * exp(-1.5), about 0.11, halfway down.
// Tremolo only takes level away, down to 1 - depth.
double Envelope(const Layer& layer, double time) {
  const double flutter = 1 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(kTurn * layer.tremolo.hertz * time));
  if (time < layer.attack) return flutter * std::pow(time / layer.attack, 2);
  const double fallen = (time - layer.attack) / (layer.length - layer.attack);
  return flutter * (1 - fallen) * std::exp(-layer.decay * fallen);
}

void Normalise(Signal& signal) {
  if (const double peak = Peak(signal); peak > 0) Scale(signal, 1 / peak);
}

Signal RenderTone(const Layer& layer, const Sweep& pitch, Random& random) {
  Signal tone(Samples(layer.length));
  Oscillator oscillator(layer, random);
  std::vector<Filter> filters;
  for (const Layer::Stage& stage : layer.filters) filters.emplace_back(stage.pass, layer.q);
  for (size_t i = 0; i < tone.size(); ++i) {
    const double progress = static_cast<double>(i) / tone.size();
    const double bend = 1 + layer.vibrato.depth * std::sin(kTurn * layer.vibrato.hertz * Seconds(i));
    double sample = oscillator.Step(pitch.At(progress) * bend, progress);
    for (size_t n = 0; n < filters.size(); ++n) {
      filters[n].Tune(layer.filters[n].sweep.At(progress));
      sample = filters[n].Step(sample);
    }
    tone[i] = sample;
  }
  // Levelled before the drive, so that the same drive distorts equally whatever the filters
  // removed. The envelope comes after it, so the tone keeps its colour while it fades.
  Normalise(tone);
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i] = (layer.drive > 0 ? std::tanh(tone[i] * layer.drive) : tone[i]) * Envelope(layer, Seconds(i));
  }
  return tone;
}

Signal RenderLayer(const Layer& layer, Random& random) {
  Signal signal;
  if (layer.wave == Wave::Notes) {
    std::vector<Note> notes;
    // The size before the push is the note's index, so note n starts at n * step.
    for (int key : layer.keys) notes.push_back({notes.size() * layer.step, layer.length, key});
    signal = PlayNotes(layer.instrument, notes, std::min(layer.length, 0.6));
  }
  for (size_t n = 0; n < layer.pitches.size(); ++n) {
    MixInto(signal, RenderTone(layer, layer.pitches[n], random), 1, Samples(n * layer.step));
  }
  // Overlapping tones can add up past 1; this brings the layer's peak back to 1, which gives its
  // gain a fixed meaning.
  Normalise(signal);
  return signal;
}

// A clip holds one of its category's few places for as long as it lasts, so a tail too faint to hear is cut.
void TrimAndFade(Signal& signal) {
  // The threshold is about 0.6 % of the peak. For a silent signal it is 0 and the loop removes
  // everything, which RenderEffect then reports.
  const double faint = Peak(signal) * Gain(-44);
  while (!signal.empty() && std::abs(signal.back()) <= faint) signal.pop_back();
  const size_t fade_in = std::min(Samples(0.001), signal.size());
  const size_t fade_out = signal.size() / 8;
  for (size_t i = 0; i < fade_in; ++i) signal[i] *= static_cast<double>(i) / fade_in;
  for (size_t i = 0; i < fade_out; ++i) signal[signal.size() - 1 - i] *= static_cast<double>(i) / fade_out;
}

}  // namespace

Signal RenderEffect(const Recipe& recipe) {
  // Seeded by name, so an effect comes out the same on every bake, and renaming it changes its
  // noise. The layers draw from one engine in turn, so their order matters too.
  std::seed_seq seed(recipe.name.begin(), recipe.name.end());
  Random random(seed);
  Signal dry;
  for (const Layer& layer : recipe.layers) MixInto(dry, RenderLayer(layer, random), layer.gain, Samples(layer.start));

  Signal mix = dry;
  for (int n = 1; n <= kEchoes && recipe.echo_gain > 0; ++n) {
    // Each echo is a copy of the dry sound, not of the mix so far: a gain of 0.5 gives 0.5, 0.25
    // and 0.125.
    MixInto(mix, dry, std::pow(recipe.echo_gain, n), Samples(n * recipe.echo_delay));
  }
  // The room takes in the echoes as well. Effects are mono, so only the left side is used.
  if (recipe.room_seconds > 0) MixInto(mix, Reverberate(mix, recipe.room_seconds)[0], recipe.room_gain);
  ApplyFilter(mix, Pass::High, 35);
  ApplyFilter(mix, Pass::Low, 11000);
  TrimAndFade(mix);

  Require(!mix.empty(), recipe.name + " is silent");
  // Measured after filtering and trimming, so the level fits what is heard. The check above must
  // come first, as an empty mix has a loudness of 0.
  Scale(mix, Gain(recipe.level) / Loudness(mix));
  SoftLimit(mix, Gain(kCeilingDecibels));
  return mix;
}

}  // namespace bake::sound
