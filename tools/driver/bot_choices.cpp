#include <algorithm>

#include "abilities/ability_manager.h"
#include "abilities/ability_rows.h"
#include "abilities/artifact_manager.h"
#include "battle/battle_manager.h"
#include "driver/bot.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

constexpr int kSpellsWanted = 3;

int LevelOf(int id) {
  return std::ranges::count_if(DB::List_AllyAbilityLearn, [id](int learned) {
    return learned == id || DB::Dictionary_Ability.Int(learned, col::kBaseAbility) == id;
  });
}

// A spell that has gone into one combination cannot go into another.
bool IsSpent(int spell) {
  return LevelOf(spell) >= DB::Dictionary_Ability.Int(spell, col::kMaxLevel) &&
         !Contains(C_Battle_Manager::List_AbilityFunction_MasterID, spell);
}

// The spells with which `spell` can still be combined.
std::vector<int> PartnersOf(int spell) {
  std::vector<int> partners;
  for (std::size_t i = 0; i < DB::List_AbilityFunction01.size(); ++i) {
    const int first = DB::List_AbilityFunction01[i], second = DB::List_AbilityFunction02[i];
    if ((spell == first || spell == second) && !IsSpent(first) && !IsSpent(second))
      partners.push_back(first + second - spell);
  }
  return partners;
}

// The level of the best partner held; 0 if there is none.
int PartnerLevel(int spell) {
  int best = 0;
  for (const int partner : PartnersOf(spell)) best = std::max(best, LevelOf(partner));
  return best;
}

// Spells that are held crowd the others out of the offers, so it opens few, and looks for a pair before all else.
float WorthOfNewSpell(int spell) {
  int growing = 0;
  bool has_pair = false;
  for (const int held : Distinct(DB::List_AllyAbilityLearn)) {
    if (!IsSpell(held)) continue;
    growing += LevelOf(held) < DB::Dictionary_Ability.Int(held, col::kMaxLevel);
    has_pair |= PartnerLevel(held) > 0;
  }
  if (!has_pair && PartnerLevel(spell) > 0) return 15;
  return growing < kSpellsWanted ? 6 + PartnerLevel(spell) / 2.0f : 1;
}

float Worth(int id) {
  if (id == row::kCombinationOffer) return 100;
  if (id == row::kHealOffer) return C_Battle_AllyUnit::Unit_Hp < 0.4f * C_Battle_AllyUnit::UnitApply_HpMax ? 30 : 0;
  if (id >= row::kFirstCore) return 9;
  if (!IsSpell(id)) return 5;
  if (LevelOf(id) == 0) return WorthOfNewSpell(id);
  return PartnerLevel(id) > 0 ? 10 + LevelOf(id) + PartnerLevel(id) : 7;
}

int GradeOf(int artifact) { return artifact == 0 ? 0 : DB::Dictionary_Ability.Int(artifact, col::kRequiredLevel); }

}  // namespace

void Bot::ChooseAbility() {
  std::vector<std::pair<float, int>> offers;
  for (int slot = 0; slot < std::ssize(DB::List_AbilitySelect); ++slot) {
    offers.emplace_back(Worth(DB::List_AbilitySelect[slot]) + 3 * Whim(), slot);
  }
  std::ranges::sort(offers, std::greater{});
  for (const auto& [_, slot] : offers) {
    if (game_.TryPress("Obj_FieldAbility/" + std::to_string(slot))) return;
  }
  game_.TryPress("Obj_ButtonAbilityExit");
}

void Bot::ChooseCombination() {
  const int index = C_Battle_Manager::List_AbilityFunction_ApplyID.front() - row::kFirstCombination;
  for (const int spell : {DB::List_AbilityFunction01[index], DB::List_AbilityFunction02[index]}) {
    game_.TryPress("Obj_CanvasAbilityFunction/" + std::to_string(spell));
  }
  if (!game_.TryPress("Obj_ButtonAbilityFunction_Decision")) game_.TryPress("Obj_ButtonAbilityFunction_OUT");
}

// Takes it for an empty slot, or in place of one of a lower grade.
void Bot::ChooseArtifact() {
  const V_Artifact_Manager& artifacts = game_.The<V_Artifact_Manager>();
  const auto poorest = std::ranges::min_element(DB::ArtifactID_Equip, {}, GradeOf);
  if (game_.TryPress("Obj_Button_ArtifactDetailA_Abandon") || game_.TryPress("Obj_Button_ArtifactSelect")) return;
  if (GradeOf(*poorest) < GradeOf(artifacts.ArtifactID_Obtain)) {
    const auto slot = 1 + (poorest - DB::ArtifactID_Equip.begin());
    game_.TryPress("Obj_CanvasArtifact/Obj_Artifact_Equip0" + std::to_string(slot));
  } else {
    game_.TryPress("Obj_Button_ArtifactIgnore");
  }
}

}  // namespace spelltide
