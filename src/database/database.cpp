/*
 * Puts the shared state back to the start of a run, and offers helpers for ability ranges, labels
 * and scene changes. ResetInformation sets the defaults, has FillOfferPools build the pools from
 * the ability table, and reads the save files last. The tables must be loaded before that. Since
 * the state is static, whatever is not reset here carries over into the next run.
 */
#include "database/database.h"

#include "abilities/ability_manager.h"
#include "database/gpgs_manager.h"
#include "engine/application.h"
#include "engine/text.h"
#include "player/ally_unit.h"

namespace spelltide {

std::vector<int> Z_Database::AbilityRows(int first, int count_row) {
  return IdRange(first, first + Dictionary_Ability.Int(count_row, col::kCount) - 1);
}

void Z_Database::ShowLabels(const TextGroup& texts, col::Name group) {
  // Row 0 is never shown, so element 0 of a group is ignored.
  for (int row = 1; row < std::ssize(texts); ++row) {
    if (texts[row]) texts[row]->text = Label(group, row);
  }
}

void Z_Database::Scene_Moving(std::string_view Scene_PresentName, std::string_view Scene_PresentAddName) {
  // Stored before the load, so that the opening scene can read them. Leaving out the second name
  // clears it.
  Scene_Present = Scene_PresentName;
  Scene_PresentAdd = Scene_PresentAddName;
  Application::LoadScene(Scene_Present);
}

void Z_Database::ResetInformation() {
  Game_IsLoadAutoSave = false;
  Game_DeathMonsterNum = 0;
  Game_BattleLevel = 0;
  Game_SciencePointCost = 200;

  AllyUnitGlobal_Level = 1;
  AllyUnitGlobal_ManaStock = 0;
  AllyUnitGlobal_ManaCost = 100;
  AllyUnitGlobal_ManaObtainLimitRatio = 0.005f;
  // Follows from the two values above, so it must come after them: 100 * 0.005 = 0.5.
  AllyUnitGlobal_ManaObtainLimit = AllyUnitGlobal_ManaCost * AllyUnitGlobal_ManaObtainLimitRatio;
  AllyUnitGlobal_StartAbilityNum = ApplyStartAbilityNum = 0;

  C_Battle_AllyUnit::ShieldFirstON = 0;
  V_Ability_Manager::Armageddon_LevelON = 0;
  V_Ability_Manager::ClearPendingCharacteristic();
  ApplyAbilityNum = 3;
  IsAbilityLevelUp = false;
  AbilityActiveNum = 0;
  ArtifactType = 0;
  ArtifactID_Equip = {};
  List_AllyAbilityLearn.clear();
  FillOfferPools();

  List_EnemyAbilityPossible.clear();
  List_UnitEnemyDistribution.clear();
  List_UnitEnemySpecialDistribution.assign(5, 0);

  // A new player's progress, which the save files then overwrite.
  Game_ApplyExperimentID = 1;
  Array_ExperimentON[1] = true;
  Game_JournalLevel = 0;
  List_AbilityClassObtain = {row::kFirstClass};
  // Has to come after the defaults, which would otherwise wipe out what was read. It needs a
  // Z_GPGSManager on the same object.
  object().Get<Z_GPGSManager>()->LoadLocalData();
}

void Z_Database::FillOfferPools() {
  const auto required_level = [](int id) { return Dictionary_Ability.Int(id, col::kRequiredLevel); };
  // The order gives the grades their numbers: 1 is C, 2 is B and 3 is A. An artifact with another
  // grade enters no pool.
  std::vector<int>* const grades[] = {&List_ArtifactGrade_C, &List_ArtifactGrade_B, &List_ArtifactGrade_A};
  for (auto* list : {&List_AllyAbilityPossible, &List_AllyAbilityCorePossible, &List_UnitAbilityCh}) list->clear();
  for (auto* list : grades) list->clear();

  for (const int id : AbilityRows(1, row::kBasicCount)) {
    // A negative maximum has to become 0 here, because insert would take it as a huge count.
    const int copies = required_level(id) == 0 ? std::max(0, Dictionary_Ability.Int(id, col::kMaxLevel)) : 0;
    List_AllyAbilityPossible.insert(List_AllyAbilityPossible.end(), copies, id);
  }
  for (const int id : AbilityRows(row::kFirstCore, row::kCoreCount)) {
    if (required_level(id) == 0) List_AllyAbilityCorePossible.push_back(id);
  }
  for (const int id : AbilityRows(row::kFirstOption, row::kOptionCount)) {
    // Options are stored by their base ability, so an ability with three open options appears
    // three times.
    if (required_level(id) == 0) List_UnitAbilityCh.push_back(Dictionary_Ability.Int(id, col::kBaseAbility));
  }
  for (const int id : AbilityRows(row::kFirstArtifact, row::kArtifactCount)) {
    const int grade = required_level(id);
    if (grade >= 1 && grade <= std::ssize(grades)) grades[grade - 1]->push_back(id);
  }
}

}  // namespace spelltide
