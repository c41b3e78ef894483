/*
 * Reads a score line by line and writes its arrangement out as notes. ScoreReader gathers voices,
 * figures, beats and sections under their names, and a play line looks them up, so they must be
 * defined before it. Each play line sets an Arranger to work for every voice it lists, then moves
 * the end of the score on by the section's length. Positions and lengths within a section count in
 * eighths, and the tempo turns them into seconds.
 */
#include "bake/sound_score.h"

#include <fmt/format.h>

#include "bake/sound_arranger.h"
#include "bake/sound_text.h"

namespace bake::sound {
namespace {

// Returns a reference to the stored entry, const only if the map is. The check comes first so that
// a misspelt name is reported with its kind.
template <typename Map>
auto& Find(Map& map, const std::string& name, const std::string& kind) {
  Require(map.contains(name), fmt::format("unknown {} {}", kind, name));
  return map.at(name);
}

// A step is "symbol:length", or just "symbol" to keep the length of the step before.
void AppendStep(Phrase& phrase, const std::string& word) {
  const std::vector<std::string> parts = Split(word, ':');
  // The length carries over from earlier lines of the same phrase too. "a:2 b c:1" starts its
  // steps at 0, 2 and 4 and ends at 5; a phrase that opens without a length starts with 1.
  const double previous = phrase.steps.empty() ? 1 : phrase.steps.back().length;
  const double length = parts.size() > 1 ? ParseNumber(parts[1]) : previous;
  Require(length > 0, word + " has no length");
  phrase.steps.push_back({parts[0], phrase.length, length});
  phrase.length += length;
}

class ScoreReader {
 public:
  void Read(Line& line) {
    static const std::map<std::string, void (ScoreReader::*)(Line&)> kCommands = {
        {"music", &ScoreReader::ReadHeading},   {"voice", &ScoreReader::ReadVoice},
        {"figure", &ScoreReader::ReadFigure},   {"beat", &ScoreReader::ReadBeat},
        {"section", &ScoreReader::ReadSection}, {"tune", &ScoreReader::ReadTune},
        {"play", &ScoreReader::ReadPlay},
    };
    // Both sides are true on the first line and false on all later ones, because ReadHeading sets
    // a name that is never empty. The heading has to come first, as the other commands need the
    // bar length.
    Require(score.name.empty() == (line.command == "music"), "a score has one music line, its first");
    (this->*Find(kCommands, line.command, "command"))(line);
  }

  Score score;

 private:
  void ReadHeading(Line& line) {
    score.name = "BGM" + line.Word(0);
    const double tempo = line.TakeNumber("tempo", 120);
    const std::vector<std::string> metre = Split(line.Take("metre").value_or("4/4"), '/');
    Require(tempo > 0 && metre.size() == 2, "bad tempo or metre");
    // The tempo counts quarter notes a minute, so at 120 an eighth lasts 0.25 seconds.
    eighth_seconds_ = 30 / tempo;
    // The bar in eighths: 8 for 4/4, and 6 for both 3/4 and 6/8.
    bar_ = 8 * ParseNumber(metre[0]) / ParseNumber(metre[1]);
    const std::vector<double> room = line.TakeNumbers("room", {score.room_seconds, score.room_gain});
    score.room_seconds = room[0];
    score.room_gain = room[1];
  }

  // The voice's name also picks its instrument. A second line for the same name replaces the voice
  // along with any notes it holds, so voices belong before the play lines.
  void ReadVoice(Line& line) {
    score.voices[line.Word(0)] = {.instrument = FindInstrument(line.Word(0)),
                                  .level = line.TakeNumber("level", 0),
                                  .pan = line.TakeNumber("pan", 0),
                                  .hold = line.TakeNumber("hold", 0.96),
                                  .floor = ParseKey(line.Take("floor").value_or("C3"))};
  }

  void ReadFigure(Line& line) {
    Require(line.words.size() > 1, "a figure needs a name and steps");
    for (size_t i = 1; i < line.words.size(); ++i) AppendStep(figures_[line.words[0]], line.words[i]);
  }

  void ReadBeat(Line& line) {
    for (const auto& [drum, strokes] : line.options) {
      Require(!strokes.empty() && strokes.find_first_not_of("Xxo.") == std::string::npos, "bad strokes " + strokes);
      // 8 * bar_ is four bars in sixteenths. In 4/4 that is 64, so 16 strokes fit and 12 do not.
      Require(std::fmod(8 * bar_, strokes.size()) == 0, fmt::format("the {}'s strokes do not fit four bars", drum));
      beats_[line.Word(0)].push_back({FindDrum(drum), strokes});
    }
    line.options.clear();
  }

  // One word a bar; chords joined by commas share the bar equally.
  void ReadSection(Line& line) {
    // Tune lines go to this section until the next one is named. The pointer stays valid because a
    // std::map doesn't move its entries when it grows.
    section_ = &sections_[line.Word(0)];
    for (size_t i = 1; i < line.words.size(); ++i) {
      const std::vector<std::string> symbols = Split(line.words[i], ',');
      for (const std::string& symbol : symbols) {
        // Read again for each chord, as every push makes the section longer. In 4/4, two chords in
        // a bar cover 0 to 4 and 4 to 8.
        const double start = section_->Length();
        section_->changes.push_back({Chord(symbol), start, start + bar_ / symbols.size()});
      }
    }
  }

  void ReadTune(Line& line) {
    Require(section_ != nullptr, "a tune before any section");
    Phrase& tune = section_->tune;
    double bar_start = tune.length;
    // The added bar line puts the last bar through the same check as the others. Each line must
    // therefore fill its final bar and not end in a bar line of its own, which would leave an
    // empty bar.
    line.words.push_back("|");
    for (const std::string& word : line.words) {
      // Counted from the start of the section's tune, not of the line: in 4/4 a bar that starts at
      // 16 is bar 3.
      const int bar_number = static_cast<int>(bar_start / bar_) + 1;
      if (word == "|") {
        const double length = tune.length - bar_start;
        Require(length == bar_, fmt::format("bar {} has {} eighths, not {}", bar_number, length, bar_));
        bar_start = tune.length;
        continue;
      }
      AppendStep(tune, word);
      const Step& step = tune.steps.back();
      if (step.symbol == "-") continue;
      const Section::Change& change = section_->ChangeAt(step.start);
      // A note that begins together with its chord is stressed from 2 eighths on, any other from
      // 3. Shorter notes may clash in passing.
      const bool is_stressed = step.length >= (step.start == change.start ? 2 : 3);
      Require(!change.chord.Clashes(ParseKey(step.symbol)) || !is_stressed,
              fmt::format("{} clashes with the chord of bar {}", step.symbol, bar_number));
    }
  }

  void ReadPlay(Line& line) {
    const Section& section = Find(sections_, line.Word(0), "section");
    Require(section.tune.steps.empty() || section.tune.length == section.Length(), "the tune ends before its chords");
    for (const auto& [voice, part] : line.options) {
      // All voices of one play line start at the same moment, since the score's length moves on
      // only after the loop.
      Arranger arranger{section, Find(score.voices, voice, "voice"), score.seconds, eighth_seconds_, bar_};
      Arrange(arranger, part);
    }
    line.options.clear();
    score.seconds += section.Length() * eighth_seconds_;
  }

  void Arrange(Arranger& arranger, const std::string& part) {
    const size_t sign = part.find_first_of("+-");
    const std::string name = part.substr(0, sign);
    // "tune-12" splits into "tune" and -12; without a sign the part is played as written.
    const int transposition = sign == std::string::npos ? 0 : static_cast<int>(ParseNumber(part.substr(sign)));
    if (arranger.voice.instrument.is_kit) {
      // In "march,fill" the second beat takes the section's last bar.
      const std::vector<std::string> names = Split(part, ',');
      const double end = arranger.section.Length();
      // With a single beat, fill equals end, so the second call below covers an empty stretch.
      const double fill = names.size() > 1 ? end - bar_ : end;
      arranger.PlayBeat(Find(beats_, names.front(), "beat"), 0, fill);
      arranger.PlayBeat(Find(beats_, names.back(), "beat"), fill, end);
    } else if (name == "tune") {
      arranger.PlayTune(transposition);
    } else if (name == "harmony") {
      arranger.PlayHarmony(transposition);
    } else {
      // Looked up by the whole part, sign included, so a figure takes no transposition.
      const Phrase& figure = Find(figures_, part, "figure");
      // A figure has to come round evenly in four bars: in 4/4 that is 32 eighths, so a length of
      // 16 passes and 6 does not.
      Require(std::fmod(4 * bar_, figure.length) == 0, fmt::format("figure {} does not fit four bars", part));
      arranger.PlayFigure(figure);
    }
  }

  double eighth_seconds_ = 0;
  double bar_ = 0;
  std::map<std::string, Phrase> figures_;
  std::map<std::string, std::vector<DrumRow>> beats_;
  std::map<std::string, Section> sections_;
  Section* section_ = nullptr;
};

}  // namespace

Score ParseScore(std::string_view text, std::string_view source) {
  ScoreReader reader;
  ReadLines(text, source, [&](Line& line) { reader.Read(line); });
  // RenderMusic folds its tail by this length, so a score without a play line must stop here.
  Require(reader.score.seconds > 0, fmt::format("{}: nothing is played", source));
  return reader.score;
}

}  // namespace bake::sound
