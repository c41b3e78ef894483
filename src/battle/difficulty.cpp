// The level steps: every half minute the enemies grow, come faster and are joined by new kinds.
#include "battle/areas.h"
#include "battle/battle_manager.h"

namespace spelltide {
namespace {

// Drives the rising difficulty from one endless routine. EnemyLevelUp prepares the modifiers,
// starts the spawners, then calls LevelStep every kLevelSeconds. Each step raises EnemyLevelNum
// first, because the growth band, the point cuts and the joining of new kinds are all decided by
// it. Growth and new kinds go into values held by DB, and RefreshMixes comes last so that the
// lists used for spawning include what has just joined.
constexpr float kLevelSeconds = 30;
constexpr float kMostSpeedGain = 25;

// The last level of each band of growth but the eighth, which has no end.
constexpr int kBandEnds[] = {10, 30, 50, 70, 90, 120, 200};

constexpr int kJoiningOrder[] = {12, 13, 14, 15, 16, 17, 18, 21, 22, 24, 23, 25, 26};

// Long battles pay less and less for each second and each kill.
struct PointCut {
  int level;
  float time, kill;
};
constexpr PointCut kPointCuts[] = {
    {10, 0.002f, 0.002f},  {20, 0.002f, 0.003f},  {40, 0.003f, 0.005f},  {60, 0.002f, 0.005f},    {80, 0.002f, 0.005f},
    {100, 0.002f, 0.004f}, {120, 0.002f, 0.003f}, {180, 0.004f, 0.001f}, {240, kNoLimit, 0.001f},
};

struct VoidZoneStep {
  int step;
  int zones;
  float life, delay_min, delay_max;
};
constexpr VoidZoneStep kVoidZoneSteps[] = {
    {2, 1, 0.32f, 0.62f, 2}, {3, 2, 0.32f, 0.62f, 2}, {4, 2, 0.32f, 0.62f, 2}, {5, 3, 0.12f, 0.4f, 1.5f}};

void AddSpeed(float percent) {
  DB::EnemyUnitVar_MoveSpeedRatioU = Clamp(DB::EnemyUnitVar_MoveSpeedRatioU + percent, 0, kMostSpeedGain);
}

void SetStartingModifiers() {
  DB::EnemyUnitVar_AttackRatioU = DB::EnemyUnitVar_AttackRatioD = 0;
  DB::EnemyUnitVar_ExplosionArea = DB::EnemyUnitVar_DefenseBreakNum = 0;
  DB::EnemyUnitVar_HpMaxRatioU = DB::EnemyUnitVar_HpMaxRatioD = 0;
  DB::EnemyUnitVar_HitDamageRatioU = DB::EnemyUnitVar_HitDamageRatioD = 0;
  DB::EnemyUnitVar_MoveSpeedRatioU = DB::EnemyUnitVar_MoveSpeedRatioD = 0;
  DB::EnemyUnitVar_UnitSizeRatioU = DB::EnemyUnitVar_UnitSizeRatioD = 0;
  // At battle level 7, i runs from 0 to 6: life gains 7, while attack and speed gain 3 each, at i
  // = 0, 3 and 6.
  for (int i = 0; i < DB::Game_BattleLevel; ++i) {
    DB::EnemyUnitVar_HpMaxRatioU += 1;
    if (i % 3 != 0) continue;
    DB::EnemyUnitVar_AttackRatioU += 1;
    AddSpeed(1);
  }
}

}  // namespace

Routine C_Battle_Manager::EnemyLevelUp() {
  if (DB::Game_IsLoadAutoSave) {
    TuneRush();
    RefreshMixes();
  } else {
    SetStartingModifiers();
  }
  StartSpawners();

  // A battle at level 0 takes its first step at once; one resumed at level 1 or above waits a full
  // period first.
  if (EnemyLevelNum >= 1) co_await Wait(kLevelSeconds);
  for (int steps_unsaved = 1;; ++steps_unsaved) {
    LevelStep();
    // Saves on every second step. Out of play the count keeps rising, so the save falls on the
    // next step taken in play.
    if (steps_unsaved >= 2 && Battle_IsPlay) {
      steps_unsaved = 0;
      StartAutoSave();
    }
    co_await Wait(kLevelSeconds);
  }
}

void C_Battle_Manager::LevelStep() {
  ++EnemyLevelNum;
  GrowEnemies();
  EnemyCreateDelay = AtLeast(EnemyCreateDelay - EnemyCreateDelay_Dec, 0.02f);
  // Lowered only after it has been used above, so this step still takes off the old amount.
  EnemyCreateDelay_Dec = AtLeast(EnemyCreateDelay_Dec - EnemyCreateDelay_DecNum, 0.001f);
  EnemyVoidCreateDelay = Clamp(EnemyVoidCreateDelay + 0.025f, 0, 4);
  Time_EnemyManaObtainRatio = Clamp(Time_EnemyManaObtainRatio + 4, 0, 400);
  CutPointIncrements();
  JoinMixes();
  StrengthenVoids();
  TuneRush();
  RefreshMixes();
}

void C_Battle_Manager::GrowEnemies() {
  // Counts the band ends already passed: level 10 has passed none and stays in band 1, level 11 is
  // in band 2, and 201 or more is in band 8.
  const int band = 1 + std::ranges::count_if(kBandEnds, [this](int end) { return EnemyLevelNum > end; });
  const auto [life, attack, toughness, defense_break, speed] = List_ApplyUnitEnemyStatGrowth[band];
  DB::EnemyUnitVar_HpMaxRatioU += life;
  DB::EnemyUnitVar_AttackRatioU += attack;
  DB::EnemyUnitVar_HitDamageRatioD += toughness;
  DB::EnemyUnitVar_DefenseBreakNum += defense_break;
  AddSpeed(speed);
  UpdateDefenseBreak();
}

void C_Battle_Manager::UpdateDefenseBreak() {
  DB::EnemyUnitVar_DefenseBreakRatio = Clamp((100 - DB::EnemyUnitVar_DefenseBreakNum) * 0.01f, 0.5f, 1);
}

void C_Battle_Manager::CutPointIncrements() {
  for (const PointCut& cut : kPointCuts) {
    // An exact match is enough, because the level rises by one a step: no row is skipped and none
    // applies twice.
    if (cut.level != EnemyLevelNum) continue;
    Time_RewardPointInc = AtLeast(Time_RewardPointInc - cut.time, 0);
    Kill_RewardPointInc = AtLeast(Kill_RewardPointInc - cut.kill, 0);
  }
}

// A kind gains entries at each step from its joining level until its count exceeds
// UnitEnemyMaxNum, so it is drawn more often as the battle goes on.
void C_Battle_Manager::JoinMixes() {
  for (const int id : kJoiningOrder) {
    if (EnemyLevelNum < UnitEnemyLevelNum[id] || EntriesOf(id) > UnitEnemyMaxNum[id]) continue;
    const int entries = id == unit_id::kNightwing ? 2 : 1;
    EntriesOf(id) += entries;
    auto& mix = unit_id::IsSpecial(id) ? DB::List_UnitEnemySpecialDistribution : DB::List_UnitEnemyDistribution;
    mix.insert(mix.end(), entries, id);
  }
}

void C_Battle_Manager::StrengthenVoids() {
  if (EnemyLevelNum >= UnitEnemyLevelNum[unit_id::kVoid] && EnemyVoidON == 0) {
    EnemyVoidON = 1;
    Start(&C_Battle_Manager::Create_UnitEnemyVoid);
  }
  if (EnemyLevelNum >= UnitEnemyVoidZoneLevelNum[1] && EnemyVoidZoneON == 0) {
    EnemyVoidZoneON = 1;
    Start(&C_Battle_Manager::Create_UnitEnemyVoidZone);
  }
  for (const VoidZoneStep& step : kVoidZoneSteps) {
    // Level number 1 starts the zones above; numbers 2 to 5 only strengthen them, by 8 zones in
    // all.
    if (EnemyLevelNum != UnitEnemyVoidZoneLevelNum[step.step]) continue;
    VoidZoneNumMax += step.zones;
    VoidZoneTimeBonus += step.life;
    VoidZoneDelayBonus_Min += step.delay_min;
    VoidZoneDelayBonus_Max += step.delay_max;
  }
}

void C_Battle_Manager::TuneRush() {
  if (DB::Game_AreaID != area_id::kSteppe) return;
  // Worked out from the level, not added up, so a resumed battle can call this before its first
  // step. The limits are reached at levels 67, 100 and 50.
  RushDelayBonus_Min = Clamp(0.3f * EnemyLevelNum, 0, 20);
  RushDelayBonus_Max = Clamp(0.3f * EnemyLevelNum, 0, 30);
  RushTimeBonus_Max = Clamp(0.1f * EnemyLevelNum, 0, 5);
}

void C_Battle_Manager::RefreshMixes() {
  if (IsRushON) return;  // a stampede brings its own
  List_ApplyUnitEnemyDistribution = DB::List_UnitEnemyDistribution;
  List_ApplyUnitEnemySpecialDistribution = DB::List_UnitEnemySpecialDistribution;
}

}  // namespace spelltide
