// A fixture that runs the real game, headless, in a fresh data directory, and plays it with the driver's commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "driver/player.h"
#include "driver/scratch_directory.h"
#include "engine/pool.h"
#include "engine/scene.h"

namespace spelltide {

class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Starts the game as a new process would, on the same data directory. The first command does this by itself.
  void Restart();

  // Runs one driver command and gives its value; a failure fails the test. Try() tells of failure instead.
  nlohmann::json Do(const std::string& command);
  bool Try(const std::string& command);
  nlohmann::json Get(const std::string& name) { return Do("get " + name); }
  void Run(float seconds);
  void RunFrames(int frames);
  // Runs through the loading screen.
  void AwaitMenuScene();

  // Goes straight into a battle, past the menu, and runs until pausing is allowed.
  void EnterBattle(int class_id = 91, int area = 1);
  // The same with no enemies, items or level steps coming, nothing learned and the magic bullet silent (until the
  // modifiers are next summed): a field for one experiment.
  void EnterEmptyField(int area = 1);

  static int InUse(const Pool& pool) { return static_cast<int>(pool.members().size()) - pool.size(); }

  HeadlessGame& game() { return player().game(); }
  Scene& scene() { return game().scene(); }
  template <class T>
  T& Find() {
    return *scene().root().Find<T>();
  }

  DriverOptions options;         // may be changed before the game starts
  std::vector<std::string> log;  // all that the game has logged

 private:
  ScriptPlayer& player();

  ScratchDirectory scratch_;
  std::unique_ptr<ScriptPlayer> player_;
};

}  // namespace spelltide
