// Mixes a score. Each voice is rendered alone and measured, so the balance is the score's and not the sound font's.
#include <numbers>

#include "bake/sound_score.h"
#include "bake/sound_text.h"

namespace bake::sound {
namespace {

constexpr double kRmsDecibels = -20;
constexpr double kCeilingDecibels = -3;
constexpr double kReleaseSeconds = 3;

// Wraps around as often as needed, so a tail longer than the loop still lands inside it: with a
// length of 4, sample 9 is added to sample 1.
void FoldTail(Signal& signal, size_t length) {
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

}  // namespace

Channels RenderMusic(const Score& score) {
  Channels mix(2);
  Signal send;
  for (const auto& [name, voice] : score.voices) {
    const Signal stem = PlayNotes(voice.instrument, voice.notes, kReleaseSeconds);
    const double rms = SoundingRms(stem);
    Require(rms > 1e-5, score.name + ": the " + name + " is never heard");
    const double gain = Gain(voice.level) / rms;
    // Maps pan to a quarter turn, so the power stays the same across the stereo field: -1 gives
    // only left, 0 gives 0.707 on both sides, 1 gives only right.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    MixInto(mix[0], stem, gain * std::cos(angle));
    MixInto(mix[1], stem, gain * std::sin(angle));
    MixInto(send, stem, voice.instrument.is_kit ? gain / 2 : gain);
  }

  const Channels wet = Reverberate(send, score.room_seconds);
  for (size_t side = 0; side < mix.size(); ++side) {
    MixInto(mix[side], wet[side], score.room_gain);
    // Filter before folding, so that the filter's own ringing is carried over the loop point too.
    // Filtering the folded loop would start from silence and leave a step there.
    ApplyFilter(mix[side], Pass::High, 35);
    FoldTail(mix[side], Samples(score.seconds));
  }

  // The RMS of both sides taken together: 0.3 and 0.4 give 0.354. One shared gain keeps the stereo
  // balance.
  const double rms = std::hypot(Rms(mix[0]), Rms(mix[1])) / std::numbers::sqrt2;
  for (Signal& side : mix) {
    Scale(side, Gain(kRmsDecibels) / rms);
    SoftLimit(side, Gain(kCeilingDecibels));
  }
  return mix;
}

}  // namespace bake::sound
