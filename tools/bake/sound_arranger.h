// Writes out what a voice plays during one section of a score. Times are in eighth notes unless they say otherwise.
#pragma once

#include <string>
#include <vector>

#include "bake/sound_chord.h"
#include "bake/sound_score.h"

namespace bake::sound {

// A written note, chord degree or rest ("-").
struct Step {
  std::string symbol;
  double start = 0;
  double length = 0;
};

struct Phrase {
  std::vector<Step> steps;
  double length = 0;
};

struct Section {
  struct Change {
    Chord chord;
    double start = 0;
    double end = 0;
  };

  std::vector<Change> changes;
  Phrase tune;

  double Length() const { return changes.empty() ? 0 : changes.back().end; }
  const Change& ChangeAt(double time) const;
};

// One drum's strokes, a sixteenth each: 'X' hard, 'x' plain, 'o' soft, '.' none.
struct DrumRow {
  int key = 0;
  std::string strokes;
};

struct Arranger {
  const Section& section;
  Voice& voice;
  double start_seconds = 0;
  double eighth_seconds = 0;
  double bar = 0;

  void PlayTune(int transposition);
  // A second line, of chord tones under the tune.
  void PlayHarmony(int transposition);
  void PlayFigure(const Phrase& figure);
  void PlayBeat(const std::vector<DrumRow>& beat, double from, double to);

 private:
  void Add(double start, double length, int key, int velocity);
  int Stress(double time) const;
  std::vector<int> Keys(const std::string& symbol, const Chord& chord) const;
};

}  // namespace bake::sound
