// Plays a battle by stick and taps alone, about as well as someone on their first evening: it sees only what is on the
// screen, changes course five times a second and a moment late, and builds towards a combination.
#pragma once

#include <random>

#include "driver/headless_game.h"

namespace spelltide {

class Bot {
 public:
  explicit Bot(HeadlessGame& game);

  // Until the battle clock has advanced by `seconds` or the battle is over.
  void Play(float seconds);
  // What it does before one frame: a tap on an open choice, or its steering.
  void Act();
  // One tap towards closing whatever holds the battle still; false if nothing does.
  bool TakeChoice();

 private:
  // bot_steering.cpp
  Vec2 Steer();

  // bot_choices.cpp
  void ChooseAbility();
  void ChooseCombination();
  void ChooseArtifact();

  // From 0 to 1. The bot has whims of its own, so that it draws nothing from the game's chance.
  float Whim() { return static_cast<float>(whims_() % 1000) / 1000; }

  HeadlessGame& game_;
  std::minstd_rand whims_;
  Vec2 heading_{0, 1};
  float veer_ = 0;
  int frames_ = 0;
};

}  // namespace spelltide
