// The walks through the game's screens that scripts need again and again. All go by real taps.
#pragma once

#include "driver/headless_game.h"

namespace spelltide {

// Through loading and the intro, until the main menu takes input.
void ReachMenu(HeadlessGame& game);
// From the menu: grants the class, opens the area and its fee, and runs until pausing is allowed.
void StartBattle(HeadlessGame& game, int class_id, int area);
// Runs until the battle scene is up and pausing is allowed.
void AwaitBattle(HeadlessGame& game);
// Adds the row to the learned list and applies it as a choice would.
void Learn(HeadlessGame& game, int id);
// All nineteen spells, each to its highest level.
void LearnEverySpell(HeadlessGame& game);
// Gives up if the battle still runs, then goes through every result screen to the menu.
void FinishBattle(HeadlessGame& game);

}  // namespace spelltide
