// The controller of the battle scene. It builds the battle in one pass before the first frame; from then on the clock,
// the waves, the items and the weather run as its routines. Enemies, attacks and the mage look after themselves.
//
// Each group of methods below is in the source named above it.
#pragma once

#include <vector>

#include "battle/enemy_waves.h"
#include "battle/field.h"
#include "battle/pools.h"
#include "battle/results.h"
#include "battle/wiring.h"
#include "database/database.h"
#include "menu/exit_dialog.h"

namespace spelltide {

struct Area;
struct TintCycle;

class C_Battle_Manager : public Behaviour,
                         public BattlePools,
                         public BattleWiring,
                         public EnemyWaves,
                         public BattleResults,
                         public ExitDialog {
 public:
  static inline std::vector<int> List_BattleUnitEnemy;                          // the slots of the enemies on the field
  static inline std::vector<Object*> List_Transform_ObjEGUnit;                  // every enemy, by slot
  static inline std::vector<Object*> List_Item_Apply, List_ItemArtifact_Apply;  // on the field, oldest first
  static inline std::vector<Object*> List_LandDecoGroup_Location;               // row by row, from the top left
  static inline std::vector<int> List_AbilityFunction_ApplyID, List_AbilityFunction_MasterID;
  static inline bool Battle_IsPlay = false;
  static inline bool Battle_IsEndFade = false;  // the screens after the battle have begun
  static inline int IsRewardAdShow = 0;         // 1 once the revival has been used or given up

  // Clips now sounding; the sound manager keeps these.
  static inline int SoundEffectLimitNum_BulletFire = 0, SoundEffectLimitNum_BulletHit = 0;
  static inline int SoundEffectLimitNum_Explosion = 0, SoundEffectLimitNum_Death = 0;
  static inline int SoundEffectLimitNum_Blood = 0, SoundEffectLimitNum_Etc = 0;

  int LandType = 0;    // the ground's look and the music's number
  int WeatherNum = 0;  // how far night has fallen in the first area
  float ItemCreateDelay = 0, ArtifactCreateDelay = 0;
  float UnitEnemyMaxNumBonus = 0;  // lowers the random factor of the enemy schedule

  // Points so far, and what each further second or kill is worth.
  float Time_RewardPoint = 0, Time_RewardPointInc = 0;
  static inline float Kill_RewardPoint = 0, Kill_RewardPointInc = 0;
  int Reward_ItemCellPoint = 0;
  int BounsPointRate = 0;  // the area's bonus, in percent

  bool StartStopGame = false;  // pausing is allowed
  bool IsStopGame = false;     // a pause is open or fading out

  // construction.cpp
  void OnStart() override;

  // opening.cpp
  Routine First_Fade_IN();
  Routine Play_Time();

  // autosave.cpp
  void StartAutoSave();

  // pause.cpp
  void Update() override;
  void OnApplicationPause() override { Button_StopGamePlay(); }
  void Button_StopGamePlay();
  void Button_StopExit();
  void Button_StopGiveUp();
  void Instant_StopExit();
  void Button_GameExit_IN();
  void Button_GameExit_OUT();
  void Button_GameExit_ON();

  // difficulty.cpp
  Routine EnemyLevelUp();
  void LevelStep();

  // spawners.cpp
  // Puts one enemy from the pool that its unit id belongs to on the field; null when that pool is empty.
  Object* PlaceEnemy(int id, Vec2 at, float special_a = 0, float special_b = 0);
  void Create_UnitEnemy_Minion(int PMinionID, int PCreateNum, Vec2 at);
  Routine Create_UnitEnemy();
  Routine Create_UnitEnemySpecial();
  Routine Create_UnitEnemyVoid();
  Routine Create_UnitEnemyVoidZone();

  // item_spawners.cpp
  // Lays an item or a chest on the field, in place of the oldest of its pool if that is empty.
  Object& PlaceItem(int kind, Vec2 at);
  void ItemCellObtain(int CellID);
  Routine Create_Item();
  Routine Create_ItemArtifact();

  // weather.cpp
  Routine Play_Weather_Area(int area);

  // armageddon.cpp
  void ArmageddonAttack() { Start(&C_Battle_Manager::Play_ArmageddonAttack); }
  void ArmageddonAttack_Stop() { Stop(&C_Battle_Manager::Play_ArmageddonAttack); }
  Routine Play_ArmageddonEffect();

  // end_battle.cpp
  void End_Battle();
  void SetResultsPressable(bool pressable);

  // journal.cpp
  void Button_JournalExit();

  // ending.cpp
  void Button_EndingExit();

  // class_rewards.cpp
  void Button_SceneMove();
  void Button_RewardClass();

 private:
  Vec2 PlayerPosition() const { return Obj_UnitAlly->position.xy(); }

  // construction.cpp
  void ResetBattleStatics();
  void ApplyArea(const Area& area);
  void RandomiseSchedule();
  void FillPools();

  // ground.cpp
  void BuildGround();

  // opening.cpp
  void ShowTime();
  void OfferOpeningChoice();

  // autosave.cpp
  void RestoreAutoSave();
  template <class Copy>
  void ForEachAutoSaveEntry(Copy copy);

  // pause.cpp
  void GoBack();
  Routine Fade_StopExit();

  // difficulty.cpp
  void GrowEnemies();
  static void UpdateDefenseBreak();
  void CutPointIncrements();
  void JoinMixes();
  void StrengthenVoids();
  void TuneRush();
  void RefreshMixes();

  // spawners.cpp
  void StartSpawners();
  void StopSpawners();
  void LeanSpawnsTowardsStick();

  // item_spawners.cpp
  Routine Play_ItemCellObtain(int ApplyCellID);

  // weather.cpp
  Routine Nightfall();
  Routine Stampedes();
  Routine Lightning();
  Routine CycleTint(const TintCycle& cycle);
  void StartRain(int kind);
  Routine Play_WeatherObj_Rain(int kind);

  // armageddon.cpp
  Routine Play_ArmageddonAttack();
  Routine Play_Armageddon();
  Routine Play_ArmageddonLand();

  // end_battle.cpp
  void ChooseDeathTitle();
  void ShowFigures();
  void ShowRewardPoint();
  void ShowCellPoint();
  void AwardPoints(int points);
  void UpdateRecord();
  Routine Fade_OUT();

  // journal.cpp
  void AdvanceJournal();
  void SaveWithJournalRewards();
  void ShowNextJournalPage();  // or, after the last, the ending or the result screen
  void PayJournalReward(int entry);
  Routine Fade_Journal(int entry);
  Routine Fade_JournalExit();

  // ending.cpp
  Routine Fade_EndingA();
  Routine Fade_Ending(int sheet);
  Routine ShowEndingSheet(int sheet);
  Routine Fade_EndingExit();

  // class_rewards.cpp
  void AwardScience(int science);
  void AwardPractice();
  void FillRewardPage();
  void FillPracticePage();
  void ShowScience(int points);
  void ShowPractice();
  Routine Fade_OUT_ScienceMove();
  Routine Fade_RewardClass();
  Routine CountUpScience(int science);
  Routine CountUpPractice();
};

}  // namespace spelltide
