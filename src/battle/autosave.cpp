// What a battle needs to be continued. The field itself is not kept: a continued battle starts on an empty one.
#include "abilities/ability_manager.h"
#include "battle/battle_manager.h"
#include "database/gpgs_manager.h"
#include "database/saved_battle.h"
#include "player/ally_unit.h"

namespace spelltide {

// Calls copy(entry, field) for each pair. The indices are the files' format, so they never change.
template <class Copy>
void C_Battle_Manager::ForEachAutoSaveEntry(Copy copy) {
  // One table serves both directions: StartAutoSave copies field to entry and RestoreAutoSave
  // entry to field, so a pair added here is both saved and restored. It needs an index that no
  // other pair uses.
  auto& ints = DB::Array_Int_AutoSaveGame;
  // The pairs hold references, so a copy reaches the field itself even though the array is const.
  // A field has to be an int to bind here.
  const std::pair<int, int&> int_fields[] = {
      {1, DB::Game_AreaID},
      {2, WeatherNum},
      {3, BounsPointRate},
      {4, EnemyVoidON},
      {5, LandType},
      {6, EnemyLevelNum},
      {7, IsRewardAdShow},
      {8, C_Battle_AllyUnit::Unit_IsArise},
      {9, DB::Game_DeathMonsterNum},
      {41, UnitEnemyMaxNum[unit_id::kMite]},
      {151, EnemyVoidZoneON},
      {152, VoidZoneNumMax},
      {201, DB::Game_BattleClassID},
      {202, DB::AllyUnitGlobal_Level},
      {203, Reward_ItemCellPoint},
      {204, V_Ability_Manager::AbilityFunction_DelayNum},
      {221, C_Battle_AllyUnit::ShieldFirstON},
      {222, V_Ability_Manager::Armageddon_LevelON},
  };
  for (const auto& [index, field] : int_fields) copy(ints[index], field);
  // Three blocks are indexed by unit id: an id of 7 would use entries 97, 17 and 57. An id of 31
  // would land on the mites' cap at 41. For the void, the level alone is kept.
  for (const int id : unit_id::kScheduled) {
    copy(ints[90 + id], UnitEnemyLevelNum[id]);
    if (id == unit_id::kVoid) continue;
    copy(ints[10 + id], EntriesOf(id));
    copy(ints[50 + id], UnitEnemyMaxNum[id]);
  }
  // Steps and slots count from 1, so they fill entries 153 to 157 and 251 to 256.
  for (int step = 1; step <= 5; ++step) copy(ints[152 + step], UnitEnemyVoidZoneLevelNum[step]);
  for (int slot = 1; slot <= 6; ++slot) copy(ints[250 + slot], DB::ArtifactID_Equip[slot]);

  const std::pair<int, float&> float_fields[] = {
      {1, ItemCreateDelay},
      {2, ArtifactCreateDelay},
      {3, EnemyCreateDelay},
      {4, EnemyCreateDelay_Dec},
      {5, EnemyCreateDelay_DecNum},
      {6, Time_EnemyManaObtainRatio},
      {22, DB::EnemyUnitVar_AttackRatioU},
      {23, DB::EnemyUnitVar_AttackRatioD},
      {24, DB::EnemyUnitVar_DefenseBreakNum},
      {31, DB::EnemyUnitVar_ExplosionArea},
      {33, DB::EnemyUnitVar_HpMaxRatioU},
      {34, DB::EnemyUnitVar_HpMaxRatioD},
      {35, DB::EnemyUnitVar_HitDamageRatioU},
      {36, DB::EnemyUnitVar_HitDamageRatioD},
      {38, DB::EnemyUnitVar_MoveSpeedRatioU},
      {39, DB::EnemyUnitVar_MoveSpeedRatioD},
      {40, DB::EnemyUnitVar_UnitSizeRatioU},
      {41, DB::EnemyUnitVar_UnitSizeRatioD},
      {151, VoidZoneDelayBonus_Min},
      {152, VoidZoneDelayBonus_Max},
      {153, VoidZoneTimeBonus},
      {201, DB::Game_DeathTime},
      {202, Time_RewardPoint},
      {203, Time_RewardPointInc},
      {204, Kill_RewardPoint},
      {205, Kill_RewardPointInc},
      {206, C_Battle_AllyUnit::Unit_Hp},
      {207, DB::AllyUnitGlobal_ManaStock},
      {208, DB::AllyUnitGlobal_ManaCost},
      {209, DB::AllyUnitGlobal_ManaObtainLimit},
      {210, DB::ApplyStartAbilityNum},
      {211, DB::ApplyStartArtifactLevel},
  };
  // The floats have an array of their own, so a number found in both tables is no clash.
  for (const auto& [index, field] : float_fields) copy(DB::Array_Float_AutoSaveGame[index], field);

  // The lists vary in length, so they are copied whole into saved lists instead of taking numbered
  // entries.
  copy(DB::List_AllyAbilityLearn_AutoSave, DB::List_AllyAbilityLearn);
  copy(DB::List_AbilityFunction_ApplyID_AutoSave, List_AbilityFunction_ApplyID);
  copy(DB::List_AbilityFunction_MasterID_AutoSave, List_AbilityFunction_MasterID);
  copy(DB::List_AllyAbilityPossible_AutoSave, DB::List_AllyAbilityPossible);
  copy(DB::List_AllyAbilityCorePossible_AutoSave, DB::List_AllyAbilityCorePossible);
  copy(DB::List_UnitEnemyDistribution_AutoSave, DB::List_UnitEnemyDistribution);
  copy(DB::List_UnitEnemySpecialDistribution_AutoSave, DB::List_UnitEnemySpecialDistribution);
  copy(DB::List_ApplyEnemyAbilityPossible_AutoSave, List_ApplyEnemyAbilityPossible);
}

// Nothing is awaited between the copies, so the save shows a single moment of the battle. The mark
// and the entries go out in the same write.
void C_Battle_Manager::StartAutoSave() {
  DB::Array_Int_AutoSaveGame[SavedBattle::kIsSaved] = 1;
  ForEachAutoSaveEntry([](auto& entry, const auto& field) { entry = field; });
  Script_GPGSManager->AutoSaveLocalData_Save();
}

// This overwrites what ApplyArea and RandomiseSchedule set, so it has to run after them; otherwise
// the saved schedule would be lost to a new roll. The cast gives an entry the type of its field,
// and for a list it makes the copy.
void C_Battle_Manager::RestoreAutoSave() {
  ForEachAutoSaveEntry([]<class Field>(const auto& entry, Field& field) { field = static_cast<Field>(entry); });
  // It has no entry, and the next level step that would set it is half a minute away.
  UpdateDefenseBreak();
}

}  // namespace spelltide
