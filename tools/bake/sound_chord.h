// Chord symbols, and the keys that an accompaniment draws from them.
#pragma once

#include <string_view>
#include <vector>

namespace bake::sound {

class Chord {
 public:
  // A root and a quality, as in "F#m7".
  explicit Chord(std::string_view symbol);

  bool Holds(int key) const;

  // Whether `key` is outside the chord and a semitone above one of its tones: the one dissonance that sounds like a
  // wrong note when it is held.
  bool Clashes(int key) const { return !Holds(key) && Holds(key - 1); }

  // Degree 1, 3, 5, 7 (the octave, in a triad), 8, 10 or 12, with the root in the octave that starts at `floor`.
  int Degree(int degree, int floor) const;

  // The chord's tone number `index`, counting upwards from `floor`. Voices that use this move by small steps.
  int Tone(int index, int floor) const;

  // The nearest chord tone a third or more below `key`.
  int Under(int key) const;

  int Size() const { return intervals_.size(); }

 private:
  int root_;
  std::vector<int> intervals_;
};

}  // namespace bake::sound
