// Sound effects as recipes: layers of oscillators, noise and sound-font notes. docs/sound.md has the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound_font.h"
#include "bake/sound_signal.h"

namespace bake::sound {

enum class Wave { Sine, Triangle, Saw, Square, Bell, Noise, Crackle, Notes };

// Frequencies spread evenly over a layer's length, joined by glides that are straight in pitch.
struct Sweep {
  std::vector<double> hertz;
  double At(double progress) const;
};

struct Wobble {
  double hertz = 0;
  double depth = 0;
};

struct Layer {
  struct Stage {
    Pass pass;
    Sweep sweep;
  };

  Wave wave = Wave::Sine;
  std::vector<Sweep> pitches;  // One sounding each, `step` seconds apart. For a crackle, grains a second.
  Instrument instrument;       // With `keys`, for Wave::Notes.
  std::vector<int> keys;
  double start = 0;
  double step = 0;
  double length = 0;
  double attack = 0;
  double decay = 0;  // 0 falls in a straight line; more falls sooner.
  double gain = 1;   // The layer's peak, relative to the other layers'.
  double drive = 0;
  double fm_ratio = 0;
  double fm_index = 0;
  Wobble vibrato;
  Wobble tremolo;
  std::vector<Stage> filters;
  double q = 0;
};

struct Recipe {
  std::string name;  // Category and number, as in "Explosion6".
  std::string text;  // The recipe without comments or layout: changes exactly when the recipe does.
  double level = 0;  // The Loudness to reach, in dBFS.
  double echo_delay = 0;
  double echo_gain = 0;
  double room_seconds = 0;
  double room_gain = 0;
  std::vector<Layer> layers;
};

// Throws std::runtime_error, naming `source` and the line, on a fault in the text.
std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view source);

// Mono, faded at both ends, at the recipe's level and with peaks under -3 dBFS.
Signal RenderEffect(const Recipe& recipe);

}  // namespace bake::sound
