// Music as scores: tunes over chords, arranged for a few voices. docs/sound.md has the language.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound_font.h"
#include "bake/sound_signal.h"

namespace bake::sound {

struct Voice {
  Instrument instrument;
  double level = 0;  // Decibels against the other voices, whatever the instrument's own loudness.
  double pan = 0;    // -1 is left, 1 is right.
  double hold = 1;   // The part of its written length for which a note is held.
  int floor = 48;    // The lowest key of its figures.
  std::vector<Note> notes;
};

// A score with its arrangement written out note by note.
struct Score {
  std::string name;  // As in "BGM10".
  double seconds = 0;
  double room_seconds = 2;
  double room_gain = 0.3;
  std::map<std::string, Voice> voices;
};

// Throws std::runtime_error, naming `source` and the line, on a fault in the text. A bar of the wrong length and a
// stressed note that clashes with its chord are faults.
Score ParseScore(std::string_view text, std::string_view source);

// One stereo turn of the loop at -20 dBFS RMS. What rings on past the end is heard at the start, so there is no seam.
Channels RenderMusic(const Score& score);

}  // namespace bake::sound
