// What a run knows from the outset, and the fade from the menu into the battle.
#include "abilities/ability_manager.h"
#include "database/database.h"

namespace spelltide {
namespace {

void LearnResearch() {
  for (int node = 1; node <= row::kResearchNodes; ++node) {
    // Only the row of the level reached is learned: a node at level 2 adds its level 2 row without
    // the level 1 row, and any other level adds nothing.
    const int level = DB::Array_Research_Level[node];
    if (level == 1) DB::List_AllyAbilityLearn.push_back(row::kResearchLevel1Offset + node);
    if (level == 2) DB::List_AllyAbilityLearn.push_back(row::kResearchLevel2Offset + node);
  }
}

void LearnStartingAbilities(int source) {
  for (const col::Name column : col::kStartAbilities) {
    const int id = DB::Dictionary_Ability.Int(source, column);
    if (id < 1) continue;
    DB::List_AllyAbilityLearn.push_back(id);
    // One copy leaves the pool for the one learned, so the ability can still be offered if other
    // copies remain.
    RemoveFirst(DB::List_AllyAbilityPossible, id);
  }
}

}  // namespace

void V_Ability_Manager::Start_Ability() {
  // A second call during the fade would learn everything twice.
  if (IsRunning(&V_Ability_Manager::Fade_OUT)) return;
  if (!DB::Game_IsLoadAutoSave) {
    const int subject = row::kSubjectOffset + DB::Game_ApplyExperimentID;
    DB::List_AllyAbilityLearn.push_back(subject);
    LearnResearch();
    LearnStartingAbilities(DB::List_AllyAbilityLearn.front());
    LearnStartingAbilities(subject);
  }
  // The modifiers are summed from the learned list, so this comes after every push. In a new run
  // it also starts the move to the battle.
  AbilityStatApply(ApplyType::BattleStart);
}

void V_Ability_Manager::SceneMove_BattleField() {
  if (IsRunning(&V_Ability_Manager::Fade_OUT)) return;
  Start(&V_Ability_Manager::Fade_OUT, std::string(scene_name::kBattleField), std::string());
}

Routine V_Ability_Manager::Fade_OUT(std::string Scene_PresentName, std::string Scene_PresentAddName) {
  Img_Fade->object().SetActive(true);
  co_await FadeIn(*Img_Fade, 20);
  DB::Scene_Moving(Scene_PresentName, Scene_PresentAddName);
}

}  // namespace spelltide
