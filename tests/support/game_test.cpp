/*
 * Runs the game for the test fixtures through a ScriptPlayer that is created on first use.
 * Commands pass through Do or Try, and the Enter functions set the DB globals directly to skip the
 * menu.
 */
#include "support/game_test.h"

#include "abilities/ability_manager.h"
#include "battle/battle_manager.h"
#include "driver/errands.h"
#include "engine/log.h"
#include "player/ally_unit.h"

namespace spelltide {

GameTest::GameTest() {
  options.data_directory = scratch_.path();
  options.resources_directory = SPELLTIDE_RESOURCES;
  RedirectLog([this](std::string_view message) { log.emplace_back(message); });
}

GameTest::~GameTest() {
  // The game goes first, so that what it logs while closing still reaches the log, and the
  // redirection ends before the log is destroyed.
  player_.reset();
  RedirectLog({});
}

void GameTest::Restart() {
  // The old game must be gone before the new one is built, since both use the same directory and
  // the same DB globals.
  player_.reset();
  player_ = std::make_unique<ScriptPlayer>(options);
}

ScriptPlayer& GameTest::player() {
  if (!player_) Restart();
  return *player_;
}

nlohmann::json GameTest::Do(const std::string& command) {
  try {
    // The error is thrown again with the command's text, so that a failure in a long script shows
    // where it happened.
    return player().Execute(command);
  } catch (const std::exception& error) {
    throw std::runtime_error("`" + command + "` failed: " + error.what());
  }
}

bool GameTest::Try(const std::string& command) {
  try {
    player().Execute(command);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void GameTest::Run(float seconds) { game().Run(seconds); }

void GameTest::RunFrames(int frames) {
  for (; frames > 0; --frames) game().RunFrame();
}

void GameTest::AwaitMenuScene() {
  game().RunUntil("the menu scene", 30, [&] { return game().engine().scene_name() == scene_name::kMainMenu; });
}

void GameTest::EnterBattle(int class_id, int area) {
  AwaitMenuScene();
  // The class, area and learned list must be in place before Start_Ability and the scene change
  // make use of them.
  DB::Game_IsIntro = true;
  DB::Game_AreaID = area;
  DB::Game_BattleClassID = class_id;
  DB::List_AllyAbilityLearn = {class_id};
  Find<V_Ability_Manager>().Start_Ability();
  DB::Scene_Moving(scene_name::kBattleField);
  AwaitBattle(game());
}

void GameTest::EnterEmptyField(int area) {
  EnterBattle(row::kFirstClass, area);
  Find<C_Battle_Manager>().StopAll();
  DB::List_AllyAbilityLearn.clear();
  Find<V_Ability_Manager>().AbilityStatApply(V_Ability_Manager::ApplyType::RecomputeOnly);
  // This has to follow the recomputation, which would overwrite it.
  DB::AllyUnitVar_MagicBullet_P = -1;
  Find<C_Battle_AllyUnit>().StartInformation();
}

}  // namespace spelltide
