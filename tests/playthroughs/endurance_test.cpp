// Long play must wear nothing out. These are the short forms; with SPELLTIDE_ENDURANCE=full they play an hour in each
// area, and fifty battles in one process.
#include <malloc.h>

#include <cstdlib>

#include "battle/battle_manager.h"
#include "driver/errands.h"
#include "enemies/enemy_unit.h"
#include "player/ally_unit.h"
#include "support/game_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace spelltide {
namespace {

using Battle = C_Battle_Manager;

const bool kFull = std::getenv("SPELLTIDE_ENDURANCE") != nullptr;

// Room for what rightly grows a little: the learned list, the codex, glyphs at new sizes.
constexpr long kMostGrowth = 1 << 20;

class Endurance : public GameTest {
 protected:
  long BytesInUse() {
    Do("stats");
    log = {};
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
  }

  // Once nothing new comes and all that was under way has run its course, only the items on the field are out.
  void ExpectEveryObjectAccountedFor() {
    DB::AllyUnitGlobal_ManaCost = 1e30f;  // no more choices
    Time::scale = 1;
    Find<Battle>().StopAll();
    C_Battle_AllyUnit& mage = Find<C_Battle_AllyUnit>();
    mage.StopAll();
    for (Object* part : {mage.Obj_Shield, mage.Obj_FlameZone, mage.Transform_ObjItemObtainArea}) part->SetActive(false);
    for (Object* satellite : mage.Obj_UnitSatellite) satellite->SetActive(false);
    mage.BoxCollider_ObjUnit->SetEnabled(false);
    Run(60);
    for (const int slot : std::vector(Battle::List_BattleUnitEnemy)) {
      auto& enemy = *Battle::List_Transform_ObjEGUnit[slot]->Get<C_Battle_EnemyUnit>();
      EXPECT_TRUE(enemy.Unit_IsLive) << slot;
      enemy.Unit_Destroy_Simple_All();
    }
    Run(10);

    std::size_t out = 0;
    for (const auto& object : scene().objects()) out += Pool::IsOut(*object);
    EXPECT_EQ(out, Battle::List_Item_Apply.size() + Battle::List_ItemArtifact_Apply.size());
  }
};

class LongBattle : public Endurance, public testing::WithParamInterface<int> {};

TEST_P(LongBattle, KeepsSpawningAndSoundingAndLosesNothing) {
  Do("battle 91 " + std::to_string(GetParam()));
  Do("invincible on");
  Do("autoplay 1");
  if (!kFull) {
    // Straight to the late game.
    LearnEverySpell(game());
    for (int id = row::kFirstCombination + GetParam() % 4; id < row::kFirstCombination + 31; id += 4) Learn(game(), id);
    for (int step = 0; step < 60; ++step) Find<Battle>().LevelStep();
  }
  const std::string half = kFull ? "autoplay 1790" : "autoplay 20";
  Do(half);
  const long midway = BytesInUse();
  Do(half);
  EXPECT_LT(BytesInUse() - midway, kMostGrowth);

  Do("sounds");
  const int kills = DB::Game_DeathMonsterNum;
  Do("autoplay 20");
  ASSERT_TRUE(Battle::Battle_IsPlay);
  EXPECT_GT(DB::Game_DeathMonsterNum, kills);
  EXPECT_GT(Do("sounds").size(), 20u);
  const nlohmann::json stats = Do("stats");
  EXPECT_EQ(stats["missing"].size() + stats["overflowing"].size(), 0u) << stats;
  ExpectEveryObjectAccountedFor();
}

INSTANTIATE_TEST_SUITE_P(Endurance, LongBattle, testing::Range(1, row::kAreas + 1), testing::PrintToStringParamName());

TEST_F(Endurance, BattleAfterBattleLeavesNothingBehind) {
  const int battles = kFull ? 50 : 6;
  long midway = 0;
  for (int battle = 0; battle < battles; ++battle) {
    Do("battle " + std::to_string(row::kFirstClass + battle * 5 % 24) + " " + std::to_string(1 + battle % row::kAreas));
    Do("sounds");
    Do(kFull ? "autoplay 180" : "autoplay 20");
    EXPECT_GT(DB::Game_DeathMonsterNum, 0) << battle;
    EXPECT_GT(Do("sounds").size(), 10u) << battle;
    Do("finish");
    if (battle == battles / 2) midway = BytesInUse();
  }
  EXPECT_LT(BytesInUse() - midway, kMostGrowth);
}

}  // namespace
}  // namespace spelltide
