/*
 * Turns the state of the battle into stick positions and taps. Act comes before each frame: an
 * open choice goes first, and otherwise the bot steers. Play repeats Act until the clock or the
 * battle runs out.
 */
#include "driver/bot.h"

#include "abilities/ability_manager.h"
#include "battle/battle_manager.h"
#include "engine/random.h"

namespace spelltide {
namespace {

constexpr int kFramesPerDecision = 12;
constexpr int kFramesToReact = 6;

}  // namespace

// Reads the game's random state without drawing from it, so a seed also fixes the bot's whims.
Bot::Bot(HeadlessGame& game) : game_(game), whims_(Random::State() >> 33) {}

void Bot::Play(float seconds) {
  game_.The<C_Battle_Manager>();
  const float until = DB::Game_DeathTime + seconds;
  game_.RunUntil("the battle clock", 600 + seconds * 4, [&] {
    if (!C_Battle_Manager::Battle_IsPlay || DB::Game_DeathTime >= until) return true;
    Act();
    return false;
  });
  game_.HoldStick({});
}

void Bot::Act() {
  if (TakeChoice()) return;
  const int beat = frames_++ % kFramesPerDecision;
  if (beat == 0) heading_ = Steer();
  // The heading chosen on beat 0 reaches the stick six frames later, which is the bot's reaction
  // time.
  if (beat == kFramesToReact) game_.HoldStick(heading_);
}

bool Bot::TakeChoice() {
  if (Time::scale != 0) return false;
  if (game_.TryPress("Obj_ButtonStopExit")) return true;
  const V_Ability_Manager& abilities = game_.The<V_Ability_Manager>();
  if (abilities.Obj_CanvasArtifact->live()) {
    ChooseArtifact();
  } else if (abilities.Obj_CanvasAbilityFunction->live()) {
    ChooseCombination();
  } else if (abilities.Obj_CanvasAbility->live()) {
    // Until a selection is possible nothing is tapped, but the choice still counts as open.
    if (V_Ability_Manager::Ability_SelectON) ChooseAbility();
  } else {
    return false;
  }
  return true;
}

}  // namespace spelltide
