// Mana, the price of a level and the bar that shows both.
#include "abilities/ability_manager.h"
#include "battle/battle_manager.h"
#include "database/database.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

constexpr float kFirstCost = 100;
constexpr float kCostGrowth = 1.152f;

}  // namespace

void V_Ability_Manager::ManaGain(float ManaNum) {
  if (!C_Battle_AllyUnit::Unit_IsLive) return;
  DB::AllyUnitGlobal_ManaStock += ManaNum;

  const bool choosing = DB::AbilityActiveNum != 0 || Obj_CanvasArtifact->active();
  // A choice that opened behind the battle's opening fade would stop the fade, and could never be reached.
  const bool in_view = object().Get<C_Battle_Manager>()->StartStopGame;
  if (DB::AllyUnitGlobal_ManaCost <= DB::AllyUnitGlobal_ManaStock && !choosing && in_view) {
    DB::AllyUnitGlobal_ManaStock -= DB::AllyUnitGlobal_ManaCost;
    UpdateManaCost();
    Script_AllyUnit->Heal(Round(C_Battle_AllyUnit::UnitApply_HpMax * DB::AllyUnitVar_LevelHpNum * 0.01f));
    DB::IsAbilityLevelUp = true;
    ClearPendingCharacteristic();
    Create_Ability();
  }
  ShowMana();
}

void V_Ability_Manager::RaiseLevel() {
  ++DB::AllyUnitGlobal_Level;
  ShowMana();
}

void V_Ability_Manager::UpdateManaCost() {
  DB::AllyUnitGlobal_ManaCost = kFirstCost * std::pow(kCostGrowth, static_cast<float>(DB::AllyUnitGlobal_Level - 1));
  DB::AllyUnitGlobal_ManaObtainLimit = DB::AllyUnitGlobal_ManaCost * DB::AllyUnitGlobal_ManaObtainLimitRatio;
}

void V_Ability_Manager::ShowMana() {
  Img_ManaBar_Front->fill_amount = DB::AllyUnitGlobal_ManaStock / DB::AllyUnitGlobal_ManaCost;
  if (DB::AllyUnitGlobal_Level >= kLastLevel) Img_ManaBar_Front->sprite = Sprite_ManaBar_Max;
}

}  // namespace spelltide
