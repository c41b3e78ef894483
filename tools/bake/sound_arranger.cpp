/*
 * Turns the steps of a section into notes on a voice. The tune, its harmony, a repeated figure and
 * the drums each find their keys in their own way, then pass through Add, which converts eighth
 * notes to seconds and varies the velocity. Pitches follow the chord that ChangeAt finds for the
 * moment.
 */
#include "bake/sound_arranger.h"

#include <algorithm>

#include "bake/sound_text.h"

namespace bake::sound {

const Section::Change& Section::ChangeAt(double time) const {
  // Needs the changes in order of time. An end belongs to the next chord: with ends at 8 and 16,
  // time 8 finds the second, and time 16 is an error.
  const auto change = std::ranges::upper_bound(changes, time, {}, &Change::end);
  Require(change != changes.end(), "the tune is longer than its chords");
  return *change;
}

void Arranger::PlayTune(int transposition) {
  for (const Step& step : section.tune.steps) {
    if (step.symbol != "-") Add(step.start, step.length, ParseKey(step.symbol) + transposition, Stress(step.start) + 8);
  }
}

void Arranger::PlayHarmony(int transposition) {
  for (const Step& step : section.tune.steps) {
    if (step.symbol == "-") continue;
    // The chord is as written, so the tone is found first and transposed afterwards.
    const int key = section.ChangeAt(step.start).chord.Under(ParseKey(step.symbol));
    Add(step.start, step.length, key + transposition, Stress(step.start));
  }
}

void Arranger::PlayFigure(const Phrase& figure) {
  // The figure needs a length above 0 for this to advance. The last turn is cut off at the
  // section's end.
  for (double turn = 0; turn < section.Length(); turn += figure.length) {
    for (const Step& step : figure.steps) {
      const double end = std::min(turn + step.start + step.length, section.Length());
      // A note that is held across a change of chord is struck again in the new one.
      for (double time = turn + step.start; time < end;) {
        const Section::Change& change = section.ChangeAt(time);
        const double until = std::min(end, change.end);
        for (int key : Keys(step.symbol, change.chord)) Add(time, until - time, key, Stress(time));
        time = until;
      }
    }
  }
}

void Arranger::PlayBeat(const std::vector<DrumRow>& beat, double from, double to) {
  for (const DrumRow& row : beat) {
    for (size_t n = 0; from + n * 0.5 < to; ++n) {
      // Rows repeat separately, so a row of 3 strokes can run against one of 16. A row must not be
      // empty.
      const char stroke = row.strokes[n % row.strokes.size()];
      if (stroke != '.') Add(from + n * 0.5, 0.5, row.key, stroke == 'X' ? 112 : stroke == 'x' ? 88 : 62);
    }
  }
}

void Arranger::Add(double start, double length, int key, int velocity) {
  // No player strikes two notes alike.
  constexpr int kUnevenness[] = {0, -3, 2, -1, 4, -4, 1};
  // Picked by the count of notes so far, not at random, so every bake gives the same sound.
  velocity += kUnevenness[voice.notes.size() % std::size(kUnevenness)];
  voice.notes.push_back({start_seconds + start * eighth_seconds, length * eighth_seconds * voice.hold, key, velocity});
}

// Downbeats are leant on, and each four bars swell and ease like a breath.
int Arranger::Stress(double time) const {
  const double in_phrase = std::fmod(time, 4 * bar) / (4 * bar);
  const int accent = std::fmod(time, bar) == 0 ? 8 : std::fmod(time, 1) == 0 ? 0 : -6;
  // With a bar of 8, time 16 is a downbeat halfway through the phrase: 82 + 8 + 8 = 98.
  return 82 + accent + static_cast<int>(32 * in_phrase * (1 - in_phrase));
}

std::vector<int> Arranger::Keys(const std::string& symbol, const Chord& chord) const {
  if (symbol == "-") return {};
  if (symbol == "*") {
    std::vector<int> keys;
    for (int n = 0; n < chord.Size(); ++n) keys.push_back(chord.Tone(n, voice.floor));
    return keys;
  }
  // Letters count chord tones up from the floor; in a triad, 'd' is an octave above 'a'.
  if (symbol.size() == 1 && symbol[0] >= 'a' && symbol[0] <= 'h') return {chord.Tone(symbol[0] - 'a', voice.floor)};
  return {chord.Degree(static_cast<int>(ParseNumber(symbol)), voice.floor)};
}

}  // namespace bake::sound
