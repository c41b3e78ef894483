// Plays notes on one instrument of the General MIDI sound font, dry and in mono. Safe to call from several threads.
#pragma once

#include <string>
#include <vector>

#include "bake/sound_signal.h"

namespace bake::sound {

struct Note {
  double start = 0;  // Seconds.
  double length = 0;
  int key = 60;
  int velocity = 96;
};

struct Instrument {
  int program = 0;
  bool is_kit = false;
};

Instrument FindInstrument(const std::string& name);

// The key of a drum in a kit.
int FindDrum(const std::string& name);

// The signal runs on for `release` seconds after the last note ends.
Signal PlayNotes(Instrument instrument, const std::vector<Note>& notes, double release);

}  // namespace bake::sound
