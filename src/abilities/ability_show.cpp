/*
 * Builds the view from the learned list, with one sheet for each listed ability however often it
 * was learned. A sheet gets a position in that list, from which it finds its id and level by
 * itself. Scene_Present must change before the sheets are filled, because they read it to know
 * their use; closing sets it back to the battle.
 */
#include "abilities/ability_show.h"

#include "abilities/sheet_column.h"
#include "database/database.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Basic abilities, classes and core abilities.
bool IsListed(int id) {
  return id <= row::kLastBasic || (id >= row::kFirstClass && id < row::kFirstArtifact - 1) ||
         (id >= row::kFirstCore && id < row::kSubjectOffset);
}

}  // namespace

void V_AbilityShow::Button_AbilityShow_IN() {
  Script_SoundManager->Click(Obj_Button_AbilityShow_IN);
  Show_AbilityInformation();
}

void V_AbilityShow::Button_AbilityShow_IN_Death() {
  Script_SoundManager->Click(Obj_Button_AbilityShow_IN_Death);
  Show_AbilityInformation();
}

void V_AbilityShow::Show_AbilityInformation() {
  DB::Scene_Present = view_name::kLearnedAbilities;
  const std::vector<int>& learned = DB::List_AllyAbilityLearn;
  std::vector<int> positions;
  for (const int id : Distinct(learned)) {
    // If both ids are listed, a learned list of 3, 7, 3 gives the positions 0 and 1.
    if (IsListed(id)) positions.push_back(static_cast<int>(std::ranges::find(learned, id) - learned.begin()));
  }
  FillSheetColumn(*Obj_FieldAbilityContent, *Obj_FieldAbility, Obj_Ability, positions);
  Obj_FieldAbilityShow->SetActive(true);
}

void V_AbilityShow::Button_AbilityShow_OUT() {
  DB::Scene_Present = view_name::kBattle;
  Script_SoundManager->Click(Obj_ButtonAbilityShow_OUT);
  Obj_FieldAbilityShow->SetActive(false);
}

}  // namespace spelltide
