/*
 * Breaks recipe and score text into commands, plain words, options and numbers. ReadLines parses
 * one row at a time into a Line and lends it to the caller's callback, which removes the options
 * it knows through the Take methods. Whatever is left in the map afterwards is reported as
 * unknown, so a callback has to take an option even if it ignores the value. The parsers complain
 * through Require, whose std::runtime_error ReadLines catches to add the source and row.
 */
#include "bake/sound_text.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

Line ParseLine(const std::string& text) {
  Line line;
  std::istringstream words(text);
  // Looks at a word's first character alone, so "F#4" stays a word while "#4" ends the line.
  for (std::string word; words >> word && word[0] != '#';) {
    // The first '=' splits, so "a=b=c" is option "a" with value "b=c". The first word of a line is
    // the command even if it contains '='.
    const size_t equals = word.find('=');
    if (line.command.empty()) {
      line.command = word;
    } else if (equals == std::string::npos) {
      line.words.push_back(word);
    } else {
      // emplace keeps the existing entry and reports false for a repeated name.
      Require(line.options.emplace(word.substr(0, equals), word.substr(equals + 1)).second, "repeated option " + word);
    }
  }
  return line;
}

}  // namespace

const std::string& Line::Word(size_t index) const {
  Require(index < words.size(), "too few words after " + command);
  return words[index];
}

std::optional<std::string> Line::Take(const std::string& name) {
  auto option = options.extract(name);
  return option ? std::optional(option.mapped()) : std::nullopt;
}

// The one-element fallback makes TakeNumbers insist on exactly one number, so index 0 exists.
double Line::TakeNumber(const std::string& name, double fallback) { return TakeNumbers(name, {fallback})[0]; }

std::vector<double> Line::TakeNumbers(const std::string& name, std::vector<double> fallback) {
  const std::optional<std::string> text = Take(name);
  if (!text) return fallback;
  std::vector<double> numbers;
  for (const std::string& part : Split(*text, ',')) numbers.push_back(ParseNumber(part));
  Require(numbers.size() == fallback.size(), fmt::format("{} takes {} number(s)", name, fallback.size()));
  return numbers;
}

void ReadLines(std::string_view text, std::string_view source, const std::function<void(Line&)>& read) {
  int number = 0;
  for (const std::string& row : Split(text, '\n')) {
    ++number;
    try {
      Line line = ParseLine(row);
      // Blank and comment rows are skipped after being counted, which keeps reported numbers equal
      // to those in an editor.
      if (line.command.empty()) continue;
      read(line);
      if (!line.options.empty()) throw std::runtime_error("unknown option " + line.options.begin()->first);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", source, number, error.what()));
    }
  }
}

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one part means empty text gives one empty part, and "a,,b" gives three.
  std::vector<std::string> parts(1);
  for (char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

double ParseNumber(std::string_view text) {
  // std::from_chars accepts a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Checking the end rejects trailing characters, as in "12x".
  Require(error == std::errc() && end == text.data() + text.size(), fmt::format("'{}' is not a number", text));
  return number;
}

int TakePitchClass(std::string_view& text) {
  // Indexed from 'A', so A is 9, B is 11 and C starts again at 0.
  constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};
  Require(!text.empty() && text[0] >= 'A' && text[0] <= 'G', fmt::format("'{}' is not a note", text));
  const int natural = kSemitones[text[0] - 'A'];
  text.remove_prefix(1);
  // The difference of two bools is 1 for '#', -1 for 'b' and 0 for neither. The sum is not wrapped
  // into 0..11: "Cb" gives -1, which makes "Cb4" key 59, the same as "B3".
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return natural + accidental;
}

int ParseKey(std::string_view text) {
  const int pitch_class = TakePitchClass(text);
  // What TakePitchClass left in the text is the octave: "A4" is 9 + 12 * (4 + 1) = 69.
  return pitch_class + 12 * (static_cast<int>(ParseNumber(text)) + 1);
}

}  // namespace bake::sound
