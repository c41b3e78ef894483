// What recipes and scores share as text: lines of words, `name=value` options, numbers and note names.
// Every reader throws std::runtime_error on what it does not understand.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

struct Line {
  std::string command;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  const std::string& Word(size_t index) const;

  // Taking an option removes it; one that is left when the line has been read is an error.
  std::optional<std::string> Take(const std::string& name);
  double TakeNumber(const std::string& name, double fallback);
  // A comma-separated option with as many numbers as `fallback` has.
  std::vector<double> TakeNumbers(const std::string& name, std::vector<double> fallback);
};

// Calls `read` for each line that is not blank, and puts "source:line:" before any error. A word that starts with
// '#' opens a comment.
void ReadLines(std::string_view text, std::string_view source, const std::function<void(Line&)>& read);

void Require(bool condition, const std::string& complaint);
std::vector<std::string> Split(std::string_view text, char separator);
double ParseNumber(std::string_view text);

// Removes a leading note name such as "F#" or "Bb" from `text`; gives its semitones above C.
int TakePitchClass(std::string_view& text);

// The MIDI key of a note such as "C4" (60).
int ParseKey(std::string_view text);

}  // namespace bake::sound
