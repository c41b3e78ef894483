/*
 * Checks the powers that work without being cast: regeneration, the ghost walk, the circle that
 * shortens cooldowns, the spring's stun and the timed removal of enemies. Most tests give one
 * power, run to just before and just after the moment it should act, and compare the state on both
 * sides.
 */
#include "player/mage_test.h"
#include "player/shield.h"

namespace spelltide {
namespace {

using Mage = C_Battle_AllyUnit;
using PassiveTest = MageTest;

TEST_F(PassiveTest, StandingStillAddsToRegeneration) {
  Give({{"HpRegenRateNum", 100}, {"StopHpRegenRateNum", 200}});
  Run(0.1f);
  Mage::Unit_Hp = 100;
  Run(2);
  // Standing adds both rates, 60 life in 2 s. Walking leaves the first alone, 20 in 2 s.
  EXPECT_EQ(Mage::Unit_Hp, 160);
  Do("stick 1 0");
  Run(0.1f);
  Mage::Unit_Hp = 100;
  Run(2);
  EXPECT_EQ(Mage::Unit_Hp, 120);
  EXPECT_GT(mage().Img_HurtGround->color.a, 0.2f);
}

TEST_F(PassiveTest, AGhostPassesThroughEnemiesAndEndsInABlast) {
  Give({{"Ghost_P", 1}, {"GhostExplosionAreaNum", 100}, {"Shield_P", 1}});
  Run(12.8f);
  Do("until IsGhostProgress true 0.4");
  const auto& enemy = Dummy({0.5f, 0});
  Do("stick 1 0");
  Run(1);
  // A ghost walks a tenth faster, and the enemy in his way neither slows him nor moves nor costs a
  // charge.
  EXPECT_NEAR(mage().object().position.x, 3.296f * 1.1f, 0.15f);
  EXPECT_EQ(enemy.object().position.x, 0.5f);
  EXPECT_EQ(C_Battle_AllyUnit_Shield::ShieldNum, 2);

  EXPECT_EQ(Watch(BattlePools::List_ExplosionAlly_Ghost_Empty, 0.6f).size(), 1u);
  Dummy(mage().object().position.xy() + Vec2{0.55f, 0});
  Run(0.1f);
  EXPECT_EQ(C_Battle_AllyUnit_Shield::ShieldNum, 1);
  Do("until IsGhostProgress true 13");
}

TEST_F(PassiveTest, AHitAsHeTurnsGhostDoesNotLeaveHimWhite) {
  Give({{"Ghost_P", 1}});
  Run(12.8f);
  for (int frame = 0; frame < 30 && !Mage::IsGhostProgress; ++frame) {
    // Hit in each frame until the change, so that one hit lands right before it, while its flash
    // is still showing.
    mage().Unit_Damage(1);
    RunFrames(1);
  }
  ASSERT_TRUE(Mage::IsGhostProgress);
  EXPECT_EQ(mage().Motion_Unit->shader, Shader::SpritesDefault);
}

TEST_F(PassiveTest, TheCircleShortensCooldownsWhileItIsShown) {
  Give({{"DuctilityCircle_P", 1}});
  for (int round = 0; round < 2; ++round) {
    Run(round == 0 ? 17 : 15);
    EXPECT_TRUE(mage().Obj_DuctilityCircleMid->live());
    // A fifth less than the 80 found once the circle is gone. The second round shows that the cut
    // neither adds up nor stays behind.
    EXPECT_FLOAT_EQ(Mage::UnitApply_ArmageddonPSpeed, 64);
    Run(4);
    EXPECT_FALSE(mage().Obj_DuctilityCircleMid->live());
    EXPECT_EQ(Mage::UnitApply_ArmageddonPSpeed, 80);
  }
}

TEST_F(PassiveTest, APowerLostWhileItShowsDoesNotLinger) {
  const struct {
    std::string power, effect;
    float grace;  // a ghost finishes his walk
  } cases[] = {
      {"Ghost_P", "Obj_GhostEffectGround", 1.5f},
      {"DuctilityCircle_P", "Obj_DuctilityCircleMid", 0},
      {"EnemyDeathTimeON", "Obj_EnemyDeathTimeGround_Destroy", 0},
  };
  for (const auto& c : cases) {
    Give({{c.power, 1}});
    Do("until " + c.effect + " true 71");
    Give({{c.power, 0}});
    Run(c.grace);
    EXPECT_FALSE(Try("until " + c.effect + " true 20")) << c.power;
  }
}

TEST_F(PassiveTest, TheSpringStunsAtWholeSeconds) {
  Give({{"SpringCoolTime", 250}});
  Run(2.8f);
  // Placed directly, because Dummy would stun it from the start.
  const auto& enemy = *Find<C_Battle_Manager>().PlaceEnemy(12, {3, 5})->Get<C_Battle_EnemyUnit>();
  Run(0.1f);
  EXPECT_FALSE(enemy.IsStun);
  Run(0.2f);
  EXPECT_TRUE(enemy.IsStun);
}

TEST_F(PassiveTest, TheTimedRemovalTakesAboutHalf) {
  Give({{"EnemyDeathTimeON", 1}});
  // A grid of six columns and ten rows. Dummies outlive damage, so only the timed removal can thin
  // them out.
  for (int i = 0; i < 60; ++i) Dummy({i % 6 - 2.5f, i / 6 - 4.5f});
  const auto& live = C_Battle_Manager::List_BattleUnitEnemy;
  Run(49.9f);
  EXPECT_EQ(live.size(), 60u);
  Run(21.5f);
  // With even odds for each of 60, the standard deviation is about 3.9, so 15 leaves nearly four
  // of them on either side.
  EXPECT_NEAR(live.size(), 30, 15);
}

}  // namespace
}  // namespace spelltide
