/*
 * Plays notes on a sound font with FluidSynth and returns them as one mono signal. PlayNotes turns
 * the notes into a sorted list of strikes and releases, then alternates between rendering up to an
 * event and applying it. The length of the signal serves as the clock, so rendering and striking
 * must keep that order. Names become programs and drum keys through the two tables.
 */
#include "bake/sound_font.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "bake/sound_text.h"

namespace bake::sound {
namespace {

// The font has to be installed at this path, or every Synthesiser fails to construct.
constexpr char kFontPath[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kKitBank = 128;

// clang-format off
const std::map<std::string, int> kPrograms = {
    {"piano", 0}, {"harpsichord", 6}, {"celesta", 8}, {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12}, {"bells", 14}, {"dulcimer", 15}, {"organ", 19}, {"accordion", 21}, {"guitar", 24},
    {"steelguitar", 25}, {"uprightbass", 32}, {"bass", 33}, {"fretless", 35}, {"synthbass", 38}, {"violin", 40},
    {"viola", 41}, {"cello", 42}, {"contrabass", 43}, {"tremolo", 44}, {"pizzicato", 45}, {"harp", 46},
    {"timpani", 47}, {"strings", 48}, {"slowstrings", 49}, {"choir", 52}, {"oohs", 53}, {"trumpet", 56},
    {"trombone", 57}, {"tuba", 58}, {"horn", 60}, {"brass", 61}, {"oboe", 68}, {"englishhorn", 69}, {"bassoon", 70},
    {"clarinet", 71}, {"flute", 73}, {"recorder", 74}, {"panflute", 75}, {"shakuhachi", 77}, {"ocarina", 79},
    {"warmpad", 89}, {"glasspad", 92}, {"halopad", 94}, {"sitar", 104}, {"koto", 107}, {"kalimba", 108},
    {"fiddle", 110}, {"taiko", 116},
};

// Keys of the General MIDI percussion map: on a kit, the key chooses the drum and not a pitch.
const std::map<std::string, int> kDrums = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"floortom", 41}, {"hat", 42}, {"lowtom", 45}, {"openhat", 46},
    {"tom", 47}, {"crash", 49}, {"ride", 51}, {"ridebell", 53}, {"tambourine", 54}, {"bongo", 60}, {"slap", 62},
    {"conga", 63}, {"tumba", 64}, {"shaker", 70}, {"claves", 75}, {"block", 77}, {"triangle", 81},
};
// clang-format on

class Synthesiser {
 public:
  explicit Synthesiser(Instrument instrument) {
    // FluidSynth fills its shared tables on first use, and does not make other threads wait for that.
    static std::mutex creation;
    const std::lock_guard lock(creation);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Reverb and chorus are on by default in FluidSynth; without them the notes come out dry.
    fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    // Loading every sample at once starts a pool of threads, and a worker forked after that would wait for it for ever.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    const int font = fluid_synth_sfload(synth_.get(), kFontPath, 0);
    Require(font != FLUID_FAILED, std::string("cannot load ") + kFontPath);
    const int bank = instrument.is_kit ? kKitBank : 0;
    Require(fluid_synth_program_select(synth_.get(), 0, font, bank, instrument.program) == FLUID_OK,
            "the sound font lacks an instrument");
  }

  // Velocity 0 releases the key.
  void Strike(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }

  // Appends until the signal is `end` samples long. Does nothing if it already is, so events at
  // the same sample are applied together with no sound between them.
  void RenderUntil(size_t end, Signal& signal) {
    if (end <= signal.size()) return;
    Signal left(end - signal.size()), right(left.size());
    fluid_synth_write_float(synth_.get(), left.size(), left.data(), 0, 1, right.data(), 0, 1);
    // The two sides are added, not averaged, so a note in the middle comes out louder than on
    // either side alone.
    for (size_t i = 0; i < left.size(); ++i) signal.push_back(left[i] + right[i]);
  }

 private:
  // Declared before the synthesiser so that it is destroyed after it: FluidSynth needs the
  // settings for as long as the synthesiser exists.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

Instrument FindInstrument(const std::string& name) {
  // The kit is no entry in the table, because it lies in a bank of its own and its number 0 would
  // otherwise mean the piano.
  if (name == "kit") return {.program = 0, .is_kit = true};
  Require(kPrograms.contains(name), "unknown instrument " + name);
  return {.program = kPrograms.at(name)};
}

int FindDrum(const std::string& name) {
  Require(kDrums.contains(name), "unknown drum " + name);
  return kDrums.at(name);
}

Signal PlayNotes(Instrument instrument, const std::vector<Note>& notes, double release) {
  // In this order a release sorts before a strike of the same moment, so a repeated key sounds again.
  struct Event {
    size_t sample;
    int velocity;
    int key;
    auto operator<=>(const Event&) const = default;
  };
  // Two events for each note, so a single pass in order of time can play overlapping notes.
  std::vector<Event> events;
  for (const Note& note : notes) {
    events.push_back({Samples(note.start), note.velocity, note.key});
    events.push_back({Samples(note.start + note.length), 0, note.key});
  }
  // When key 60 ends and starts again at sample 22050, velocity 0 sorts before velocity 90:
  // released first, then struck.
  std::ranges::sort(events);

  Synthesiser synthesiser(instrument);
  Signal signal;
  for (const Event& event : events) {
    // Sound up to the event is rendered before the event takes effect; the other way round, each
    // note would start too early.
    synthesiser.RenderUntil(event.sample, signal);
    synthesiser.Strike(event.key, event.velocity);
  }
  const size_t tail = Samples(release);
  // Rendered after the last event, so the released notes can die away. With no notes at all, the
  // result is just this tail.
  synthesiser.RenderUntil(signal.size() + tail, signal);
  // Bells and cymbals outlast any release, so the end is faded.
  for (size_t i = 0; i < tail / 2; ++i) signal[signal.size() - 1 - i] *= 2.0 * i / tail;
  return signal;
}

}  // namespace bake::sound
