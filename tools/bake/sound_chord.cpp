/*
 * Reads a chord symbol into a root and a set of intervals, and finds keys that belong to it. Keys
 * are compared by pitch class, so the searches work in any octave.
 */
#include "bake/sound_chord.h"

#include <algorithm>
#include <map>
#include <string>

#include "bake/sound_text.h"

namespace bake::sound {
namespace {

const std::map<std::string, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},     {"dim", {0, 3, 6}},    {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},
    {"m6", {0, 3, 7, 9}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}},
};

// The second remainder is for negative keys: -1 gives 11, not -1.
int PitchClass(int key) { return (key % 12 + 12) % 12; }

}  // namespace

Chord::Chord(std::string_view symbol) {
  root_ = TakePitchClass(symbol);
  const std::string quality(symbol);
  Require(kQualities.contains(quality), "unknown chord quality " + quality);
  intervals_ = kQualities.at(quality);
}

bool Chord::Holds(int key) const { return std::ranges::count(intervals_, PitchClass(key - root_)) > 0; }

int Chord::Degree(int degree, int floor) const {
  if (degree >= 8) return Degree(degree - 7, floor) + 12;
  Require(degree > 0 && degree % 2 == 1, "a figure's degrees are 1, 3, 5, 7, 8, 10 and 12");
  // The lowest root at or above the floor: root 0 with floor 40 gives 40 + 8 = 48.
  const int root = floor + PitchClass(root_ - floor);
  return root + (degree / 2 < Size() ? intervals_[degree / 2] : 12);
}

int Chord::Tone(int index, int floor) const {
  // `index` falls only on chord tones. For a major triad on 0, floor 50 and index 1, the search
  // passes 52 and stops at 55.
  int key = floor;
  while (!Holds(key) || index-- > 0) ++key;
  return key;
}

int Chord::Under(int key) const {
  key -= 3;
  while (!Holds(key)) --key;
  return key;
}

}  // namespace bake::sound
