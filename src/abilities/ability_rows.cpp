/*
 * Turns single cells of the ability table into what a screen can use: a name, a hue or a line of
 * rich text. The last function adds up the row's maximum-life effects instead and leaves the
 * healing with the player's unit.
 */
#include "abilities/ability_rows.h"

#include <charconv>

#include "database/database.h"
#include "player/ally_unit.h"

namespace spelltide {

std::string AbilityName(int id) { return DB::Dictionary_Ability.Text(id, col::kName); }

bool IsSpell(int id) { return DB::Dictionary_Ability.Text(id, col::kKind) == cell::kMagic; }

Color AbilityHue(int id) {
  const std::string tag = DB::Dictionary_Ability.Text(id, col::kNameColor);
  unsigned rgb = 0xFFFFFF;
  // Only the hex digits after the # count: parsing stops at the first other character. Without a #
  // or a digit the hue stays white.
  if (const auto hash = tag.find('#'); hash != std::string::npos) {
    std::from_chars(tag.data() + hash + 1, tag.data() + tag.size(), rgb, 16);
  }
  return Color::Hex(rgb);
}

std::string OpenEffectLine(int id, int line) {
  const Table& table = DB::Dictionary_Ability;
  return table.Text(id, col::kLineColors[line - 1]) + table.Text(id, col::kLines[line - 1]);
}

std::string EffectLine(int id, int line) { return OpenEffectLine(id, line) + "</color>"; }

void QueueHealForMaxLife(int id) {
  const Table& table = DB::Dictionary_Ability;
  float percent = 0;
  for (int pair = 0; pair < std::ssize(col::kEffectIds); ++pair) {
    const Effect* effect = FindEffect(table.Int(id, col::kEffectIds[pair]));
    if (effect && effect->field == &DB::AllyUnitVar_HpMaxRatioU) percent += table.Int(id, col::kEffectValues[pair]);
  }
  // 10 percent of a maximum of 200 queues 20; a row without such effects sets 0.
  C_Battle_AllyUnit::Unit_HpRecovery = Round(percent * C_Battle_AllyUnit::UnitApply_HpMax * 0.01f);
}

}  // namespace spelltide
