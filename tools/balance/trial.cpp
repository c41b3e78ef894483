/*
 * Sets up a battle from a Trial, lets the bot play it and samples the game's statics into an
 * Outcome. Fight prepares the save data, opens the battle and hands over to PlayOut, which looks
 * at the game at every check until the battle ends or runs too long. PlayOut needs a battle that
 * is already open.
 */
#include "balance/trial.h"

#include "battle/battle_manager.h"
#include "driver/bot.h"
#include "driver/errands.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

using Battle = C_Battle_Manager;
using Mage = C_Battle_AllyUnit;

int EnemiesOnScreen(const Object& mage) {
  // The orthographic size is half the visible height; the width follows from the screen's
  // proportions.
  const float half_height = mage.scene().orthographic_size, half_width = half_height * kScreenSize.x / kScreenSize.y;
  return std::ranges::count_if(Battle::List_BattleUnitEnemy, [&](int slot) {
    const Vec2 at = Battle::List_Transform_ObjEGUnit[slot]->position.xy() - mage.position.xy();
    return std::abs(at.x) < half_width && std::abs(at.y) < half_height;
  });
}

bool HasCombination() {
  return std::ranges::any_of(DB::List_AllyAbilityLearn,
                             [](int id) { return id >= row::kFirstCombination && id < row::kFirstClass; });
}

}  // namespace

Outcome Fight(HeadlessGame& game, const Trial& trial) {
  DB::Array_ExperimentON[trial.subject] = true;
  DB::Game_ApplyExperimentID = trial.subject;
  if (trial.veteran) {
    DB::Array_AbilityClassPractice[trial.class_id - row::kFirstClass] = 100;
    for (const int node : kResearchOrder) DB::Array_Research_Level[node] = 2;
    // The total has to agree with the nodes filled above: 15 nodes at level 2 make 30.
    DB::Game_ResearchLevel = 2 * std::size(kResearchOrder);
  }
  StartBattle(game, trial.class_id, trial.area);
  if (trial.gift != 0) {
    Bot bot(game);
    // TakeChoice makes one tap at a time, so this goes on until it finds nothing left to close.
    // Only then is the gift learned.
    game.RunUntil("the opening choices", 60, [&] { return !bot.TakeChoice(); });
    Learn(game, trial.gift);
  }
  return PlayOut(game, trial.stands_still);
}

Outcome PlayOut(HeadlessGame& game, bool stands_still) {
  const Object& mage = game.The<Mage>().object();
  Bot bot(game);
  Outcome seen;
  float hp = Mage::Unit_Hp, last_healthy = 0;
  int second = 0;
  game.RunUntil("the battle to end", kLongestMinutes * 120, [&] {
    const float now = seen.life = DB::Game_DeathTime / 60;
    // Leaving here at 30 minutes also keeps `minute` at 29 or less, within the arrays of the
    // Outcome.
    if (!Battle::Battle_IsPlay || now >= kLongestMinutes) return true;
    const int minute = now;
    // Starting from infinity, the minimum keeps the first time: once 2.5 is noted, 2.6 cannot
    // replace it.
    const auto note = [now](float& first, bool happens) { first = happens ? std::min(first, now) : first; };

    // The exchange yields the old life and stores the new, so a fall from 80 to 65 out of 100 adds
    // 0.15. Healing gives a negative difference and counts as 0.
    seen.hurt[minute] += std::max(0.0f, std::exchange(hp, Mage::Unit_Hp) - Mage::Unit_Hp) / Mage::UnitApply_HpMax;
    last_healthy = hp >= Mage::UnitApply_HpMax / 2 ? 0 : last_healthy + Time::Delta();
    // Reads `hp` and `last_healthy` after both are brought up to date. The test for infinity keeps
    // later deaths from overwriting the first.
    if (hp <= 0 && now > 0 && std::isinf(seen.first_death)) seen.first_death = now, seen.last_stand = last_healthy;
    // Passes about once for each second of the battle clock. Sixty samples, each divided by 60,
    // make the minute's mean crowd, while level and kills keep the minute's last sample.
    if (DB::Game_DeathTime > second) {
      ++second;
      seen.crowd[minute] += EnemiesOnScreen(mage) / 60.0f;
      seen.level[minute] = DB::AllyUnitGlobal_Level;
      seen.slain[minute] = DB::Game_DeathMonsterNum;
      note(seen.first_level, DB::AllyUnitGlobal_Level > 1);
      note(seen.first_combination, HasCombination());
    }
    stands_still ? void(bot.TakeChoice()) : bot.Act();
    return false;
  });
  seen.kills = DB::Game_DeathMonsterNum;
  seen.points = game.The<Battle>().RewardPoint;
  return seen;
}

}  // namespace spelltide
