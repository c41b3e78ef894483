/*
 * Parses effect recipes one line at a time. An effect line opens a new recipe, and each other line
 * becomes a layer of the recipe opened last, so order in the text matters. ParseLayer reads the
 * pitches first, then the timing, and then the shaping options that only oscillator layers have.
 * The checks here keep out values that the synthesiser would divide by, such as a zero attack or
 * frequency.
 */
#include "bake/sound_recipe.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "bake/sound_text.h"

namespace bake::sound {
namespace {

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},         {"square", Wave::Square},
    {"bell", Wave::Bell}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle}, {"notes", Wave::Notes},
};

// The more often an effect is heard, the lower it sits. A swarm effect is requested once for each enemy touched, so
// up to fifteen copies start together.
const std::map<std::string, double> kLevels = {{"rare", -15}, {"usual", -19}, {"frequent", -23}, {"swarm", -29}};

constexpr std::pair<const char*, Pass> kFilters[] = {{"low", Pass::Low}, {"high", Pass::High}, {"band", Pass::Band}};

// A point that starts with a capital is a key, any other is a number in hertz. Key 69 is 440 Hz
// and each 12 keys double it, so key 60 gives 440 * 2^(-9/12), about 261.6 Hz.
Sweep ParseSweep(const std::string& text) {
  Sweep sweep;
  for (const std::string& point : Split(text, '>')) {
    const bool is_note = std::isupper(static_cast<unsigned char>(point[0]));
    sweep.hertz.push_back(is_note ? 440 * std::exp2((ParseKey(point) - 69) / 12.0) : ParseNumber(point));
    Require(sweep.hertz.back() > 0, "a frequency must be above 0");
  }
  return sweep;
}

Wobble TakeWobble(Line& line, const std::string& name) {
  const std::vector<double> numbers = line.TakeNumbers(name, {0, 0});
  return {numbers[0], numbers[1]};
}

// Fills either the pitches or the keys, never both. RenderLayer sounds one tone for each pitch, so
// noise gets a single 1 Hz placeholder, which the oscillator ignores.
void ReadPitches(const Line& line, Layer& layer) {
  if (layer.wave == Wave::Noise) {
    Require(line.words.empty(), "noise has no pitch");
    layer.pitches = {Sweep{{1}}};
  } else if (layer.wave == Wave::Notes) {
    layer.instrument = FindInstrument(line.Word(0));
    for (size_t i = 1; i < line.words.size(); ++i) {
      layer.keys.push_back(layer.instrument.is_kit ? FindDrum(line.words[i]) : ParseKey(line.words[i]));
    }
  } else {
    for (const std::string& word : line.words) layer.pitches.push_back(ParseSweep(word));
  }
  Require(!layer.pitches.empty() || !layer.keys.empty(), line.command + " needs a pitch");
}

Layer ParseLayer(Line& line) {
  Require(kWaves.contains(line.command), "unknown layer " + line.command);
  Layer layer{.wave = kWaves.at(line.command)};
  ReadPitches(line, layer);
  layer.start = line.TakeNumber("at", 0);
  layer.step = line.TakeNumber("step", 0);
  layer.length = line.TakeNumber("len", 0.2);
  layer.gain = line.TakeNumber("gain", 1);
  Require(layer.start >= 0 && layer.step >= 0 && layer.length > 0, "times must be positive");
  // The sound font shapes these notes, so envelope, drive, modulation and filters keep their
  // defaults.
  if (layer.wave == Wave::Notes) return layer;

  layer.attack = line.TakeNumber("attack", 0.003);
  // Envelope divides by the attack and by the rest of the length after it, so neither may be 0.
  Require(layer.attack > 0 && layer.attack < layer.length, "the attack must lie within the layer");
  layer.decay = line.TakeNumber("decay", 3);
  layer.drive = line.TakeNumber("drive", 0);
  const std::vector<double> fm = line.TakeNumbers("fm", {0, 0});
  layer.fm_ratio = fm[0];
  layer.fm_index = fm[1];
  layer.vibrato = TakeWobble(line, "vibrato");
  layer.tremolo = TakeWobble(line, "tremolo");
  layer.q = line.TakeNumber("q", 0.9);
  // At most one filter of each kind, run in the table's order (low, high, band) whatever the order
  // on the line.
  for (const auto& [name, pass] : kFilters) {
    if (const auto sweep = line.Take(name)) layer.filters.push_back({pass, ParseSweep(*sweep)});
  }
  return layer;
}

// The zero defaults switch the echo and the room off: RenderEffect skips an echo with no gain and
// a room with no length.
Recipe ParseHeading(Line& line) {
  Require(kLevels.contains(line.Word(1)), "unknown level " + line.Word(1));
  const std::vector<double> echo = line.TakeNumbers("echo", {0, 0});
  const std::vector<double> room = line.TakeNumbers("room", {0, 0});
  return {.name = line.Word(0),
          .level = kLevels.at(line.Word(1)),
          .echo_delay = echo[0],
          .echo_gain = echo[1],
          .room_seconds = room[0],
          .room_gain = room[1]};
}

std::string Spell(const Line& line) {
  std::string text = line.command;
  for (const std::string& word : line.words) text += ' ' + word;
  for (const auto& [name, value] : line.options) text += ' ' + name + '=' + value;
  return text + '\n';
}

}  // namespace

// With points 100, 200 and 400, a progress of 0.75 gives place 1.5, halfway in pitch from 200 to
// 400: about 283 Hz. The cap on `from` keeps the next point in range when progress is 1.
double Sweep::At(double progress) const {
  if (hertz.size() == 1) return hertz[0];
  const double place = progress * (hertz.size() - 1);
  const size_t from = std::min(static_cast<size_t>(place), hertz.size() - 2);
  return hertz[from] * std::pow(hertz[from + 1] / hertz[from], place - from);
}

std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view source) {
  std::vector<Recipe> recipes;
  ReadLines(text, source, [&](Line& line) {
    // Spelled out before parsing, since the parsers get the line by reference and may change it.
    const std::string spelling = Spell(line);
    if (line.command == "effect") {
      recipes.push_back(ParseHeading(line));
    } else {
      Require(!recipes.empty(), "a layer before any effect");
      recipes.back().layers.push_back(ParseLayer(line));
    }
    recipes.back().text += spelling;
  });
  return recipes;
}

}  // namespace bake::sound
