// The global game state: tables, progress, settings and the state of the current run. It is one set of statics for the
// whole process, read and written directly, and scene changes leave it alone.
//
// The component of the same name sits in the loading and menu scenes. The first one of a start-up loads everything;
// each later one resets the run and has the save files read.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "database/assets.h"
#include "database/columns.h"
#include "database/modifiers.h"
#include "database/rows.h"
#include "database/table.h"
#include "engine/behaviour.h"

namespace spelltide {

class Image;
class Text;

inline constexpr int kKorean = 1, kEnglish = 2;
inline constexpr float kSoundVolume = 0.1f;  // while the sound is on

namespace scene_name {
inline constexpr std::string_view kLoading = "A_Loading", kMainMenu = "A_MainMenu", kBattleField = "C_BattleField";
}

// What Scene_Present holds once a scene has opened.
namespace view_name {
inline constexpr std::string_view kMainMenu = "MainMenu", kBattle = "Battle", kLearnedAbilities = "AbilityShow";
}

// What Scene_PresentAdd holds while a choice is open; it is empty otherwise.
namespace choice_name {
inline constexpr std::string_view kLevelUp = "Ability", kCharacteristic = "AbilityCh", kArtifact = "Artifact";
inline constexpr std::string_view kCombination = "AbilityFunction";
}  // namespace choice_name

// Labels that show the name table: element k shows row k of one column. Elements may be null.
using TextGroup = std::array<Text*, 30>;

class Z_Database : public Behaviour, public Assets, public AllyModifiers {
 public:
  static inline Table Dictionary_UnitStat, Dictionary_Ability, Dictionary_Explain, Dictionary_Name;

  // What can be offered, and what has been taken, in this run.
  static inline std::vector<int> List_AllyAbilityPossible;  // one copy for each level still to be gained
  static inline std::vector<int> List_AllyAbilityCorePossible;
  static inline std::vector<int> List_ArtifactGrade_C, List_ArtifactGrade_B, List_ArtifactGrade_A;
  static inline std::vector<int> List_UnitAbilityCh;  // the base ability of each characteristic option, in row order
  static inline std::vector<int> List_AbilityFunction01, List_AbilityFunction02;  // each combination's ingredients
  static inline std::vector<int> List_AllyAbilityLearn;                           // the class first
  static inline std::vector<int> List_AbilitySelect;
  static inline std::vector<int> List_EnemyAbilityPossible;
  static inline std::vector<int> List_UnitEnemyDistribution, List_UnitEnemySpecialDistribution;  // one entry a weight

  // Saved progress.
  static inline int Game_Point = 0;
  static inline int Game_SciencePoint = 0;
  static inline int Game_ResearchPoint = 0;  // bought and not yet placed
  static inline int Game_ResearchLevel = 0;  // bought in all
  static inline int Game_JournalLevel = 0;   // endings seen
  static inline int Game_AreaID = 0;
  static inline float Game_DeathTime = 0;  // the battle clock
  static inline int Game_ApplyExperimentID = 0;
  static inline int Game_ADStack = 0;  // this and the next are only carried through the save files
  static inline float Game_PlayScoreBest = 0;
  static inline bool Game_IsSaveData = false;
  static inline std::string Game_IsPassword;  // the stored save-file marker
  static inline std::vector<int> List_AbilityClassObtain, List_Book_CoreAbility, List_Book_Artifact;
  static inline std::array<int, 30> Array_AreaBestScoreNum{};
  static inline std::array<int, 60> Array_AbilityClassPractice{};  // by class id less row::kFirstClass
  static inline std::array<int, 50> Array_Research_Level{};
  static inline std::array<bool, 50> Array_ExperimentON{};
  static inline std::array<int, 80> Array_JournalProgress{};
  static inline std::array<int, 10> Array_RestoreValue{};  // which save-data migrations have run

  // Settings.
  static inline bool Game_IsSound = false;
  static inline float Game_SoundVolume = 0;
  static inline int Game_JoyStickSize = 0, Game_JoyStickFix = 0, Game_JoyStickLocation = 0;
  static inline int Game_SystemLanguage = 0;
  static inline bool Game_IsIntro = false;

  // The autosaved battle.
  static inline std::array<int, 300> Array_Int_AutoSaveGame{};
  static inline std::array<double, 300> Array_Float_AutoSaveGame{};
  static inline std::vector<int> List_AllyAbilityLearn_AutoSave;
  static inline std::vector<int> List_AbilityFunction_ApplyID_AutoSave, List_AbilityFunction_MasterID_AutoSave;
  static inline std::vector<int> List_AllyAbilityPossible_AutoSave, List_AllyAbilityCorePossible_AutoSave;
  static inline std::vector<int> List_UnitEnemyDistribution_AutoSave, List_UnitEnemySpecialDistribution_AutoSave;
  static inline std::vector<int> List_ApplyEnemyAbilityPossible_AutoSave;
  static inline bool Game_IsAutoSave = false;
  static inline bool Game_IsLoadAutoSave = false;  // the next battle continues it

  // The process and the run.
  static inline bool Game_IsStart = false;
  static inline bool Game_IsStartBattle = false;
  static inline int Game_AreaMaxNum = 0;
  static inline int Game_BattleLevel = 0;
  static inline int Game_BattleClassID = 0;
  static inline int Game_DeathMonsterNum = 0;
  static inline int Game_SciencePointCost = 0;
  static inline int ArtifactType = 0;
  static inline Family<int, 1, 6> ArtifactID_Equip;
  static inline int ApplyAbilityNum = 0;
  static inline bool IsAbilityLevelUp = false;
  static inline int AbilityActiveNum = 0;
  static inline std::string Scene_Present, Scene_PresentAdd;

  // Mana and level.
  static inline int AllyUnitGlobal_Level = 0;
  static inline float AllyUnitGlobal_ManaCost = 0, AllyUnitGlobal_ManaStock = 0;
  static inline float AllyUnitGlobal_ManaObtainLimitRatio = 0, AllyUnitGlobal_ManaObtainLimit = 0;
  static inline float ApplyStartAbilityNum = 0, ApplyStartArtifactLevel = 0;  // opening choices still owed

  // The enemies' modifiers, raised as the battle goes on.
  static inline float EnemyUnitVar_AttackRatioU = 0, EnemyUnitVar_AttackRatioD = 0;
  static inline float EnemyUnitVar_ExplosionArea = 0;
  static inline float EnemyUnitVar_DefenseBreakNum = 0, EnemyUnitVar_DefenseBreakRatio = 0;
  static inline float EnemyUnitVar_HpMaxRatioU = 0, EnemyUnitVar_HpMaxRatioD = 0;
  static inline float EnemyUnitVar_HitDamageRatioU = 0, EnemyUnitVar_HitDamageRatioD = 0;
  static inline float EnemyUnitVar_MoveSpeedRatioU = 0, EnemyUnitVar_MoveSpeedRatioD = 0;
  static inline float EnemyUnitVar_UnitSizeRatioU = 0, EnemyUnitVar_UnitSizeRatioD = 0;

  static bool IsKorean() { return Game_SystemLanguage == kKorean; }
  static bool HasLearned(int ability) { return Contains(List_AllyAbilityLearn, ability); }
  // The time scale at which a battle runs when nothing holds it.
  static float BattleTimeScale() { return 1 + AllyUnitVar_TimeSpeedRatio * 0.01f; }
  // The ids of a range of the ability table, whose size stands in `count_row`.
  static std::vector<int> AbilityRows(int first, int count_row);
  static std::string Label(col::Name group, int row) { return Dictionary_Name.Text(row, group); }
  static void ShowLabels(const TextGroup& texts, col::Name group);

  static void Scene_Moving(std::string_view Scene_PresentName, std::string_view Scene_PresentAddName = "");

  // Set by the scene.
  Image* Img_Fade = nullptr;
  Image* Img_LoadingBarFront = nullptr;
  TextGroup Array_TextLanguage_Loading{};

  void OnStart() override;

 private:
  static void LoadTables();
  static void FillOfferPools();

  Routine Fade_IN();
  Routine Start_DataBase();
  void ResetInformation();
};

using DB = Z_Database;

}  // namespace spelltide
