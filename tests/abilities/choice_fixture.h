// An empty field, and the steps that most tests of the choices share.
#pragma once

#include <gmock/gmock.h>

#include "abilities/ability_manager.h"
#include "abilities/ability_sheet.h"
#include "battle/battle_manager.h"
#include "player/ally_unit.h"
#include "support/game_test.h"

namespace spelltide {

class ChoiceFixture : public GameTest {
 protected:
  void SetUp() override {
    EnterEmptyField();
    DB::List_AllyAbilityCorePossible.clear();
  }

  V_Ability_Manager& abilities() { return Find<V_Ability_Manager>(); }
  X_Select_Ability& Offer(int slot) { return *C_Battle_Manager::List_AbilitySheet_Empty[slot].Get<X_Select_Ability>(); }

  void AwaitUnlock() { Run(0.3f); }
  void LevelUp() {
    abilities().ManaGain(DB::AllyUnitGlobal_ManaCost);
    AwaitUnlock();
  }
  void Press(const std::string& path) {
    Do("press " + path);
    AwaitUnlock();
  }
  void Pick(int slot) { Press("Obj_FieldAbility/" + std::to_string(slot)); }

  // Opens a level-up choice and drops it, leaving no trace of a skip; gives what it offered.
  std::vector<int> DrawOffers() {
    DB::IsAbilityLevelUp = true;
    abilities().Create_Ability();
    const std::vector<int> offers = DB::List_AbilitySelect;
    abilities().End_Ability();
    return offers;
  }

  // Replaces the ability table by rows that are only pairs of effect id and value.
  static void UseEffectRows(const std::vector<std::vector<int>>& rows) {
    std::string text = "id";
    for (int pair = 0; pair < 8; ++pair) {
      text += "," + std::string(col::kEffectIds[pair]) + "," + std::string(col::kEffectValues[pair]);
    }
    for (std::vector<int> cells : rows) {
      cells.resize(16);
      text += "\nrow";
      for (const int cell : cells) text += "," + std::to_string(cell);
    }
    DB::Dictionary_Ability = Table("effects", text + "\n");
  }

  // The first row of a range that adds to `modifier`, and by how much.
  static std::pair<int, int> RowWith(const float& modifier, const std::vector<int>& ids) {
    const Table& table = DB::Dictionary_Ability;
    for (const int id : ids) {
      for (int pair = 0; pair < 8; ++pair) {
        const Effect* effect = FindEffect(table.Int(id, col::kEffectIds[pair]));
        if (effect && effect->field == &modifier) return {id, table.Int(id, col::kEffectValues[pair])};
      }
    }
    throw std::runtime_error("no such row");
  }
};

}  // namespace spelltide
