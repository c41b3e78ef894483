// Builds the battle for the chosen area. Nothing is created or destroyed on the field after this.
#include "battle/areas.h"
#include "battle/battle_manager.h"
#include "database/saved_battle.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "player/ally_unit.h"
#include "player/shield.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr float kFirstPointIncrement = 0.03f;

// Ranges for the random factor of the void zone steps. They rise, so a later step tends to be put
// off by more.
constexpr std::pair<float, float> kVoidZoneFactors[] = {
    {0.6f, 1.2f}, {0.75f, 1.25f}, {0.8f, 1.3f}, {0.85f, 1.35f}, {0.9f, 1.4f}};

// The result is at least 1, even if haste brings the factor to 0 or less. kNever stays far out of
// reach: at a factor of 0.8 it is still about 8 million.
int ScaledLevel(int level, float factor) { return RoundToInt(AtLeast(factor * level, 1)); }

// Asked when the area has no ground of its own. A continued battle has to take its ground from the
// save this early, because OnStart picks the music by it. The upper bound of 8 is left out, so a
// new battle gets 1 to 7.
int ChooseLandType() {
  return DB::Game_IsLoadAutoSave ? DB::Array_Int_AutoSaveGame[SavedBattle::kLandType] : Random::Int(1, 8);
}

}  // namespace

// The order matters: ApplyArea writes the plain schedule, RandomiseSchedule scales it in place,
// the enemy mix is filled from the scaled caps, and the music needs LandType. The pools are filled
// before the opening starts.
void C_Battle_Manager::OnStart() {
  DB::ShowLabels(Array_TextLanguage_BattleInterface, col::kBattleInterface);
  DB::ShowLabels(Array_TextLanguage_BattleInformation, col::kBattleInformation);
  DB::ShowLabels(Array_TextLanguage_Exit, col::kExit);
  DB::Scene_Present = view_name::kBattle;
  // The opening waits in scaled time, so a stop left over from another scene would never be lifted.
  if (Time::scale <= 0) Time::scale = 1;

  ResetBattleStatics();
  // For an unknown area nothing is applied, and the fields keep what they had.
  if (const Area* area = FindArea(DB::Game_AreaID)) ApplyArea(*area);
  RandomiseSchedule();

  std::vector<int>& mix = DB::List_UnitEnemyDistribution;
  // An id is entered as often as it is to weigh in the mix: with 10 mites and a shade cap of 5,
  // ten mites and two shades go in, as the halving rounds down.
  mix.insert(mix.end(), UnitEnemyMaxNum[unit_id::kMite], unit_id::kMite);
  mix.insert(mix.end(), UnitEnemyMaxNum[unit_id::kShade] / 2, unit_id::kShade);
  RefreshMixes();
  List_ApplyEnemyAbilityPossible = DB::List_EnemyAbilityPossible;

  BuildGround();
  Script_SoundManager->SetVolumes(DB::Game_SoundVolume, DB::Game_SoundVolume);
  Script_SoundManager->PlaySound(Sound::BGM, LandType);
  Obj_FieldBattle->SetActive(true);
  Start(&C_Battle_Manager::Play_Weather_Area, DB::Game_AreaID);

  FillPools();
  Start(&C_Battle_Manager::First_Fade_IN);
}

// The manager's own fields are new with the scene; these are left over from the last battle.
void C_Battle_Manager::ResetBattleStatics() {
  Battle_IsPlay = true;
  Battle_IsEndFade = false;
  IsRewardAdShow = 0;
  UnitEnemy22Num = UnitEnemy24Num = UnitEnemy26LiveNum = 0;
  VoidZoneTimeBonus = 0;
  List_AbilityFunction_ApplyID.clear();
  List_AbilityFunction_MasterID.clear();

  DB::Game_DeathTime = 0;
  Kill_RewardPoint = 0;
  Time_RewardPointInc = Kill_RewardPointInc = kFirstPointIncrement;

  C_Battle_AllyUnit::IsGhostProgress = false;
  C_Battle_AllyUnit::IsDivine = false;
  C_Battle_AllyUnit::ApplyShieldHpRegenPlus = 0;
  C_Battle_AllyUnit::Unit_IsArise = 0;
  C_Battle_AllyUnit_Shield::IsShieldActive = false;
}

void C_Battle_Manager::ApplyArea(const Area& area) {
  LandType = area.land_type != 0 ? area.land_type : ChooseLandType();
  ItemCreateDelay = area.item_delay;
  ArtifactCreateDelay = area.chest_delay;
  EnemyCreateDelay = area.enemy_delay;
  EnemyCreateDelay_Dec = area.enemy_delay_step;
  EnemyCreateDelay_DecNum = 0.0003f;
  Time_EnemyManaObtainRatio = area.kill_mana;
  UnitEnemyMaxNumBonus = area.haste;
  BounsPointRate = DB::Dictionary_Explain.Int(DB::Game_AreaID, col::kAreaPointRate) + area.point_bonus;
  DB::Game_BattleLevel = area.head_start;
  // Added, not set, so that picks already granted are kept.
  DB::ApplyStartAbilityNum += area.opening_picks;

  UnitEnemyMaxNum[unit_id::kMite] = area.mites;
  // The scheduled kinds are all put out of reach first, since the area lists just those that come.
  for (const int id : unit_id::kScheduled) UnitEnemyLevelNum[id] = kNever;
  for (const Arrival& arrival : area.arrivals) {
    // Id 0 is the default of an unused entry, so it marks the end of the list. An arrival placed
    // after a gap would be passed over.
    if (arrival.id == 0) break;
    UnitEnemyLevelNum[arrival.id] = arrival.level;
    UnitEnemyMaxNum[arrival.id] = arrival.cap;
  }
  // The void zone levels are read from 1, not 0: step 1 is the first of the array.
  UnitEnemyVoidZoneLevelNum.members = area.void_zone_levels;
  List_ApplyUnitEnemyStatGrowth.members = area.growth;
}

// One factor serves an enemy's level and its cap, so a kind that comes early stays few.
void C_Battle_Manager::RandomiseSchedule() {
  // With a haste of 0.1 the factor lies between 0.7 and 1. At 0.8 a level of 50 becomes 40 and a
  // cap of 20 becomes 16. The figures are scaled in place, so a second run would scale them again.
  for (const int id : unit_id::kScheduled) {
    const float factor = Random::Range(0.8f - UnitEnemyMaxNumBonus, 1.1f - UnitEnemyMaxNumBonus);
    UnitEnemyLevelNum[id] = ScaledLevel(UnitEnemyLevelNum[id], factor);
    UnitEnemyMaxNum[id] = RoundToInt(factor * UnitEnemyMaxNum[id]);
  }
  for (int step = 1; step <= 5; ++step) {
    const auto [low, high] = kVoidZoneFactors[step - 1];
    const float factor = Random::Range(low - UnitEnemyMaxNumBonus, high - UnitEnemyMaxNumBonus);
    UnitEnemyVoidZoneLevelNum[step] = ScaledLevel(UnitEnemyVoidZoneLevelNum[step], factor);
  }
}

void C_Battle_Manager::FillPools() {
  constexpr int kRegulars = 601;
  struct Stock {
    Pool& pool;
    const Template& build;
    int count;
    Object* parent = nullptr;
    int first_name = 0;  // numbered objects stay active while they wait, far off the field
  };
  // The first two rows have to stay in this order. Their objects are appended to
  // List_Transform_ObjEGUnit as they come, so that a position there equals the name less
  // kFirstEnemy: the first special, after 601 regulars, is at 601.
  const Stock stocks[] = {
      {List_BattleUnitEnemy_Empty, Obj_UnitEnemy, kRegulars, Obj_FieldEnemyUnit, object_name::kFirstEnemy},
      {List_BattleUnitEnemySpecial_Empty, Obj_UnitEnemySpecial, 23, Obj_FieldEnemyUnit,
       object_name::kFirstEnemy + kRegulars},
      {List_BattleUnitEnemyVoid_Empty, Obj_UnitEnemyVoid, 15, Obj_FieldEnemyUnit, object_name::kFirstVoid},
      {List_BattleUnitEnemyVoidZone_Empty, Obj_UnitEnemyVoidZone, 30, Obj_FieldEnemyUnit, object_name::kFirstVoidZone},
      {List_Item_Empty, Obj_Item, 150, Obj_FieldItem},
      {List_ItemArtifact_Empty, Obj_ItemArtifact, 15, Obj_FieldItem},
      {List_BulletHit_Empty, Obj_BulletHit, 300},
      {List_BulletFire_Empty, Obj_BulletFire, 10},
      {List_BulletSmoke_Empty, Obj_BulletSmoke, 1100},
      {List_BulletEnemy_Empty, Obj_BulletEnemy, 10},
      {List_ExplosionEnemy_Empty, Obj_ExplosionEnemy, 100},
      {List_BulletAlly_Empty, Obj_BulletAlly, 500},
      {List_BulletConstellationAlly_Empty, Obj_BulletConstellationAlly, 200},
      {List_BulletElectric_Empty, Obj_BulletElectric, 300},
      {List_BulletHeatBeam_Empty, Obj_BulletHeatBeam, 100},
      {List_BulletTsunami_Empty, Obj_BulletTsunami, 180},
      {List_ExplosionAlly_Empty, Obj_ExplosionAlly, 300},
      {List_ExplosionAlly_Thunder_Empty, Obj_ExplosionAlly_Thunder, 130},
      {List_ExplosionAlly_Meteor_Empty, Obj_ExplosionAlly_Meteor, 100},
      {List_ExplosionAlly_Blizzard_Empty, Obj_ExplosionAlly_Blizzard, 250},
      {List_ExplosionAlly_Ghost_Empty, Obj_ExplosionAlly_Ghost, 5},
      {List_FlameExplosion_Empty, Obj_FlameExplosion, 10},
      {List_IceNova_Empty, Obj_IceNova, 10},
      {List_Tornado_Empty, Obj_Tornado, 250},
      {List_MeteorLand_Empty, Obj_MeteorLand, 80},
      {List_Incinerate_Empty, Obj_Incinerate, 120},
      {List_EnergyBullet_Empty, Obj_EnergyBullet, 250},
      {List_SpiritBullet_Empty, Obj_SpiritBullet, 250},
      {List_DestroyField_Empty, Obj_DestroyField, 10},
      {List_AbilitySheet_Empty, Obj_AbilitySheet, 6},
      {List_AbilityChSheet_Empty, Obj_AbilityChSheet, 6},
  };

  // The list is static, so pointers from an earlier battle would otherwise stay in front and shift
  // the new slots.
  List_Transform_ObjEGUnit.clear();
  for (const Stock& stock : stocks) {
    const float aside = stock.first_name != 0 ? 999 : 0;
    Object& parent = stock.parent ? *stock.parent : object().scene().world();
    stock.pool.Fill(stock.build, stock.count, parent, {aside, aside, kParkedDepth});
    if (stock.first_name == 0) continue;
    for (int name = stock.first_name; Object * member : stock.pool.members()) {
      member->SetName(name++);
      member->SetActive(true);
      // Voids and void zones have lower names, so this leaves them out.
      if (stock.first_name >= object_name::kFirstEnemy) List_Transform_ObjEGUnit.push_back(member);
    }
  }

  // Done once the pools are full, because the reserves are taken from their sizes: 624 enemies,
  // 150 items and 15 chests. The pools hold no more than that, so the lists need not grow during
  // the battle.
  List_BattleUnitEnemy.clear();
  List_BattleUnitEnemy.reserve(List_Transform_ObjEGUnit.size());
  List_Item_Apply.clear();
  List_Item_Apply.reserve(List_Item_Empty.size());
  List_ItemArtifact_Apply.clear();
  List_ItemArtifact_Apply.reserve(List_ItemArtifact_Empty.size());
}

}  // namespace spelltide
