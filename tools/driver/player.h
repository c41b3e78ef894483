// Carries out the driver's commands, which docs/driver.md lists, on one headless game.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "driver/headless_game.h"

namespace spelltide {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(const DriverOptions& options) : game_(options) {}

  // The command's value. Throws if it fails.
  nlohmann::json Execute(const std::string& line);
  HeadlessGame& game() { return game_; }

 private:
  HeadlessGame game_;
};

// The line without its comment and the blanks around it.
std::string StripComment(const std::string& line);

}  // namespace spelltide
