// Each damaging spell on its own: a mage who cannot die or learn anything else takes it through area 1, holding it at
// the level that it would usually have by then.
#include <fmt/format.h>

#include "balance/reports.h"
#include "battle/battle_manager.h"
#include "driver/bot.h"
#include "driver/errands.h"
#include "engine/random.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

constexpr int kDamagingSpells[] = {16, 17, 18, 20, 21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 33};
constexpr int kLevels[] = {1, 4, 6};
constexpr float kSecondsAtEachLevel = 120;

using Kills = std::array<int, std::size(kLevels)>;

// The spell's own row or, at a characteristic level, any of its options that can still be taken.
int RowForLevel(int spell, int level) {
  const Table& table = DB::Dictionary_Ability;
  const auto is_here = [&](col::Name column) { return table.Int(spell, column) == level; };
  // The spell's row names its characteristic levels. When `level` is none of them, the spell's own
  // row is learned once more.
  if (std::ranges::none_of(col::kCharacteristicLevels, is_here)) return spell;
  std::vector<int> options;
  for (int id = row::kFirstOption; id < table.size(); ++id) {
    // A row appears in the learned list once for each time it was taken, so an option stays open
    // until its copies reach its maximum level.
    const bool is_open = std::ranges::count(DB::List_AllyAbilityLearn, id) < table.Int(id, col::kMaxLevel);
    if (table.Int(id, col::kBaseAbility) == spell && is_open) options.push_back(id);
  }
  return Random::Pick(options);
}

Kills Wield(HeadlessGame& game, int spell) {
  StartBattle(game, row::kFirstClass, 1);
  game.invincible = true;
  // Drops whatever is listed as learned by now, so that the kills come from the spell under test.
  DB::List_AllyAbilityLearn.clear();
  Bot bot(game);
  Kills kills{};
  // `level` outlives the stage, so each stage learns only what is still lacking: level 1, then 2
  // to 4, then 5 and 6.
  for (int stage = 0, level = 0; stage < std::ssize(kLevels); ++stage) {
    while (level < kLevels[stage]) Learn(game, RowForLevel(spell, ++level));
    if (spell != row::kMagicBullet) DB::AllyUnitVar_MagicBullet_P = -1;
    game.The<C_Battle_AllyUnit>().StartInformation();

    const int before = DB::Game_DeathMonsterNum;
    game.RunUntil("the stage to end", 2 * kSecondsAtEachLevel, [&] {
      // Set again at every check, so that mana gathered in between cannot add up to a level and
      // open a choice.
      DB::AllyUnitGlobal_ManaStock = -1e6f;
      for (Object* chest : C_Battle_Manager::List_ItemArtifact_Apply) chest->SetActive(false);
      bot.Act();
      // The battle clock runs on from stage to stage, so they end at 120, 240 and 360 seconds.
      return DB::Game_DeathTime >= (stage + 1) * kSecondsAtEachLevel;
    });
    kills[stage] = DB::Game_DeathMonsterNum - before;
  }
  return kills;
}

}  // namespace

void ReportSpells(const Workers& workers) {
  fmt::print("spell  median kills at levels {}\n", fmt::join(kLevels, ", "));
  std::array<std::vector<float>, std::size(kLevels)> medians;
  for (const int spell : kDamagingSpells) {
    const std::vector<Kills> all = workers.ForEachSeed([&](HeadlessGame& game) { return Wield(game, spell); });
    fmt::print("{:5}", spell);
    for (std::size_t stage = 0; stage < medians.size(); ++stage) {
      medians[stage].push_back(Median(all, [&](const Kills& kills) { return kills[stage]; }));
      fmt::print("{:8.0f}", medians[stage].back());
    }
    fmt::print("\n");
  }
  fmt::print("ratio");
  // The strongest spell's median over the weakest's at each level: 300 kills against 150 print
  // 2.00, and 1.00 would mean perfect balance.
  for (const auto& stage : medians) fmt::print("{:8.2f}", std::ranges::max(stage) / std::ranges::min(stage));
  fmt::print("\n");
}

}  // namespace spelltide
