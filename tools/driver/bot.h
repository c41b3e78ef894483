// Plays a battle by stick and taps alone, from what a player could see.
#pragma once

#include "driver/headless_game.h"

namespace spelltide {

class Bot {
 public:
  explicit Bot(HeadlessGame& game) : game_(game) {}

  // Until the battle clock has advanced by `seconds` or the battle is over.
  void Play(float seconds);
  // One tap towards answering the choice that is open; false if none is.
  bool TakeChoice();

 private:
  Vec2 Steer();

  HeadlessGame& game_;
};

}  // namespace spelltide
