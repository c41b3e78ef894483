/*
 * Moves saved state between the DB globals and plain values. One field list per value type pairs
 * each member with its global, and the callable passed in decides which side is assigned, so
 * saving and loading cover the same fields. CurrentProgress and CurrentAutosave run their list
 * outwards into a new value; the two Adopt overloads run it inwards over the globals.
 */
#include "database/saved_state.h"

#include "database/database.h"

namespace spelltide {
namespace {

// Both callables take the saved member first and the global second; the const parameter is the
// side that is only read.
constexpr auto kCopyOut = [](auto& saved, const auto& global) { saved = global; };
constexpr auto kCopyIn = [](const auto& saved, auto& global) { global = saved; };

// A field missing from this list raises no error: its member is never filled on the way out, and
// its global keeps its old content on the way in.
void ForEachField(Progress& progress, auto copy) {
  copy(progress.battle_clock, DB::Game_DeathTime);
  copy(progress.best_score, DB::Game_PlayScoreBest);
  copy(progress.points, DB::Game_Point);
  copy(progress.science_points, DB::Game_SciencePoint);
  copy(progress.research_points, DB::Game_ResearchPoint);
  copy(progress.research_level, DB::Game_ResearchLevel);
  copy(progress.endings_seen, DB::Game_JournalLevel);
  copy(progress.ad_stack, DB::Game_ADStack);
  copy(progress.area, DB::Game_AreaID);
  copy(progress.subject, DB::Game_ApplyExperimentID);
  copy(progress.is_saved, DB::Game_IsSaveData);
  copy(progress.sound_on, DB::Game_IsSound);
  copy(progress.intro_seen, DB::Game_IsIntro);
  copy(progress.stick_location, DB::Game_JoyStickLocation);
  copy(progress.stick_fixed, DB::Game_JoyStickFix);
  copy(progress.stick_size, DB::Game_JoyStickSize);
  copy(progress.language, DB::Game_SystemLanguage);
  copy(progress.classes, DB::List_AbilityClassObtain);
  copy(progress.book_abilities, DB::List_Book_CoreAbility);
  copy(progress.book_artifacts, DB::List_Book_Artifact);
  copy(progress.best_times, DB::Array_AreaBestScoreNum);
  copy(progress.practice, DB::Array_AbilityClassPractice);
  copy(progress.research, DB::Array_Research_Level);
  copy(progress.subjects_owned, DB::Array_ExperimentON);
  copy(progress.journal, DB::Array_JournalProgress);
  copy(progress.migrated, DB::Array_RestoreValue);
}

void ForEachField(SavedBattle& battle, auto copy) {
  copy(battle.integers, DB::Array_Int_AutoSaveGame);
  copy(battle.decimals, DB::Array_Float_AutoSaveGame);
  copy(battle.learned, DB::List_AllyAbilityLearn_AutoSave);
  copy(battle.combinations, DB::List_AbilityFunction_ApplyID_AutoSave);
  copy(battle.mastered, DB::List_AbilityFunction_MasterID_AutoSave);
  copy(battle.offers, DB::List_AllyAbilityPossible_AutoSave);
  copy(battle.core_offers, DB::List_AllyAbilityCorePossible_AutoSave);
  copy(battle.enemy_mix, DB::List_UnitEnemyDistribution_AutoSave);
  copy(battle.special_mix, DB::List_UnitEnemySpecialDistribution_AutoSave);
  copy(battle.enemy_abilities, DB::List_ApplyEnemyAbilityPossible_AutoSave);
}

}  // namespace

Progress CurrentProgress() {
  Progress progress;
  ForEachField(progress, kCopyOut);
  return progress;
}

void Adopt(Progress progress) {
  // The substitution happens before the copy so that the list needs no exception for this field:
  // with 0 in the value and 2 in the global, 2 is written back over itself. The parameter is taken
  // by value, so the caller's own Progress is untouched.
  if (progress.language == 0) progress.language = DB::Game_SystemLanguage;
  ForEachField(progress, kCopyIn);
}

SavedBattle CurrentAutosave() {
  SavedBattle battle;
  ForEachField(battle, kCopyOut);
  return battle;
}

void Adopt(SavedBattle battle) { ForEachField(battle, kCopyIn); }

}  // namespace spelltide
