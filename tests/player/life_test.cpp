/*
 * Checks what takes the mage's life and what guards it: defence, spells of protection, the
 * shield's charges, rising and reviving, and crowds that block his way. Life and protection are
 * static members of the mage, so the helpers set and read them directly, while damage goes through
 * Unit_Damage. Protection outlasts a single hit, so the order of hits and waits matters in each
 * test.
 */
#include "player/mage_test.h"
#include "player/shield.h"

namespace spelltide {
namespace {

using Mage = C_Battle_AllyUnit;
using Shield = C_Battle_AllyUnit_Shield;

constexpr int kBomber = 13;

class LifeTest : public MageTest {
 protected:
  // Refills his life first, so calls don't add up. Protection and shield charges do carry over
  // from one call to the next, and then the loss can be 0.
  float LossFrom(float damage, Mage::DamageType type = Mage::DamageType::Contact) {
    Mage::Unit_Hp = Mage::UnitApply_HpMax;
    mage().Unit_Damage(damage, type);
    return Mage::UnitApply_HpMax - Mage::Unit_Hp;
  }

  // Waits for protection to run out, because a protected mage would lose nothing.
  void Kill() {
    Do("until IsDivine false");
    mage().Unit_Damage(99999);
  }

  // The dummy is placed close enough to touch him, and 0.3 s lets the touch take effect. The dummy
  // stays there afterwards.
  void BreakCharge() {
    Dummy({0.5f, 0});
    Run(0.3f);
  }
};

TEST_F(LifeTest, AHitCostsByDefenceAndItsBreaking) {
  // A reduction of 40 turns 100 into 60; with half the defence left it counts as 20 and gives 80.
  // The increase of 20 is not halved. A hit of 1 still costs 9, but a hit of 0 costs nothing.
  const struct {
    float more, less, defence_left, capped, damage, loss;
  } cases[] = {
      {0, 50, 1, 0, 1, 9},        {0, 40, 1, 0, 100, 60}, {0, 40, 0.5f, 0, 100, 80},
      {20, 0, 0.5f, 0, 100, 120}, {0, 0, 1, 1, 900, 250}, {0, 0, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    DB::EnemyUnitVar_DefenseBreakRatio = c.defence_left;
    Give({{"HitDamageRatioU", c.more}, {"HitDamageRatioD", c.less}, {"OneHitDamageON", c.capped}});
    EXPECT_EQ(LossFrom(c.damage), c.loss) << "case " << &c - cases;
  }
}

TEST_F(LifeTest, DivineProtectionAddsUpToElevenSecondsAndHoldsBombersBack) {
  // Four in a row reach the limit of eleven seconds: he is still protected at 10.8 s and no longer
  // at 11.7 s.
  for (int i = 0; i < 4; ++i) mage().Unit_ItemDivine();
  const auto& bomber = Dummy({}, kBomber);
  Give({{"PassON", 1}});
  Run(10.8f);
  EXPECT_EQ(LossFrom(100), 0);
  EXPECT_TRUE(bomber.Unit_IsLive);
  EXPECT_EQ(mage().Motion_Unit->shader, Shader::Silhouette);
  Run(0.9f);
  EXPECT_FALSE(bomber.Unit_IsLive);
  EXPECT_LT(Mage::Unit_Hp, Mage::UnitApply_HpMax);
}

TEST_F(LifeTest, ABlastGrantsProtectionAtMostEveryEightSeconds) {
  Give({{"BombDivineTime", 100}});
  // The blasts come at 0, 7 and 8.1 s. The one at 7 s grants nothing and must not restart the
  // eight seconds, or the third would fail too. Each blast costs its full 100, as protection
  // starts only after the damage.
  for (const auto& [wait, protects] : {std::pair{0.0f, true}, {7.0f, false}, {1.1f, true}}) {
    Run(wait);
    EXPECT_EQ(LossFrom(100, Mage::DamageType::Explosion), 100);
    EXPECT_EQ(Mage::IsDivine, protects);
  }
}

TEST_F(LifeTest, HeRisesThenRevivesThenDies) {
  Give({{"AriseRatio", 1}, {"Blizzard_P", 1}, {"Spirit_P", 1}, {"SpiritNum", 1}});
  // The first death is undone at once, with 500 life. The second leaves him dead for a moment and
  // brings him back with 1000, and the third ends the battle.
  Kill();
  EXPECT_TRUE(Mage::Unit_IsLive && Mage::IsDivine);
  EXPECT_EQ(Mage::Unit_Hp, 500);

  Kill();
  Run(0.4f);
  EXPECT_FALSE(Mage::Unit_IsLive);
  Run(0.3f);
  EXPECT_TRUE(Mage::Unit_IsLive && Mage::IsDivine);
  EXPECT_EQ(Mage::Unit_Hp, 1000);
  EXPECT_EQ(mage().object().position.z, kFieldDepth);

  Kill();
  Run(0.5f);
  EXPECT_FALSE(C_Battle_Manager::Battle_IsPlay);
  EXPECT_FALSE(mage().Obj_UnitSpirit[1]->live());
  EXPECT_TRUE(Watch(BattlePools::List_ExplosionAlly_Blizzard_Empty, 5).empty());
  EXPECT_FALSE(Mage::Unit_IsLive);
}

TEST_F(LifeTest, TheFinalDeathLeavesNothingOfHimOnScreen) {
  Give({{"Ghost_P", 1}, {"SpringCoolTime", 1300}}, {Combination::Doppelganger});
  C_Battle_Manager::IsRewardAdShow = 1;
  Do("until IsGhostProgress true");
  Kill();
  Run(0.4f);
  const auto effects = {mage().Obj_GhostEffectGround, mage().Obj_SpringGround_Back, mage().Obj_UnitDoppelganger[1]};
  // Makes sure that the effects do show at 0.4 s; otherwise finding them gone at 0.5 s would prove
  // nothing.
  for (const Object* effect : effects) ASSERT_TRUE(effect->live()) << effect->name();
  Run(0.1f);
  for (const Object* effect : effects) EXPECT_FALSE(effect->live()) << effect->name();
  EXPECT_EQ(mage().Img_HurtGround->color.a, 0);
}

TEST_F(LifeTest, ARechargeDoesNotQuickenTheShieldsFrames) {
  Give({{"Shield_P", 1}});
  Run(0.1f);
  // Called while the shield's frames are already running. If this set a second run going beside
  // the first, there would be more than five changes of sprite.
  Find<Shield>().Start_Shield(1);
  int changes = 0;
  for (int frame = 0; frame < 66; ++frame) {
    const Sprite* before = Find<Shield>().SpriteRenderer_Shield->sprite;
    RunFrames(1);
    changes += Find<Shield>().SpriteRenderer_Shield->sprite != before;
  }
  EXPECT_EQ(changes, 5);
}

TEST_F(LifeTest, TheShieldRechargesOnlyWhileAChargeIsMissing) {
  Give({{"Shield_P", 1}});
  EXPECT_EQ(LossFrom(100), 0);
  // Must give no head start. A timer of about 12 s left running at full charge would be some 8 s
  // into its second round here and refill the shield far too early.
  Run(20);
  Dummy({-0.5f, 0});  // two at once cost one charge
  BreakCharge();
  EXPECT_EQ(Shield::ShieldNum, 1);
  Run(11.4f);
  EXPECT_EQ(Shield::ShieldNum, 1);
  Run(0.6f);
  EXPECT_EQ(Shield::ShieldNum, 2);
}

TEST_F(LifeTest, HeCanBeHurtOnceTheShieldIsSpentOrLost) {
  Give({{"Shield_P", 1}}, {Combination::DestroyField});
  Dummy({0.5f, 0});
  EXPECT_EQ(Watch(BattlePools::List_DestroyField_Empty, 0.3f).size(), 1u);
  BreakCharge();
  EXPECT_FALSE(mage().Obj_Shield->live());
  EXPECT_EQ(LossFrom(100), 100);

  // The shield is up again when its power is taken away, and it must not go on guarding him.
  Do("until IsShieldActive true");
  Give({{"Shield_P", 0}});
  EXPECT_EQ(LossFrom(100), 100);
}

TEST_F(LifeTest, ManyChargesShowAsFiveAndALowerCapacityCutsThem) {
  // The count is the modifier plus two: 5 gives 7, and 1 gives 3 below. The picture stops at index
  // 5.
  Give({{"Shield_P", 1}, {"ShieldNum", 5}});
  EXPECT_EQ(Shield::ShieldNum, 7);
  ASSERT_NE(DB::SpriteList_Shield[1][5], nullptr);
  EXPECT_EQ(Find<Shield>().SpriteRenderer_Shield->sprite, DB::SpriteList_Shield[1][5]);
  Give({{"ShieldNum", 1}});
  EXPECT_EQ(Shield::ShieldNum, 3);
}

TEST_F(LifeTest, HeShouldersThroughAFewButADenseCrowdHoldsHim) {
  constexpr float kFreeWalk = 2 * 3.296f;
  const struct {
    int enemies;
    float least, most;  // shares of a free walk
  } cases[] = {{3, 0.8f, 1}, {10, 0.6f, 1}, {100, 0, 0.5f}, {200, 0, 0.5f}};
  for (const auto& c : cases) {
    StartAfresh();
    Do("invincible on");
    for (int i = 0; i < c.enemies; ++i) {
      // A spiral with 137.5 degrees between neighbours spreads any number evenly round him. The
      // distance grows from 0.6 for the first to about 3.1 for the hundredth.
      Find<C_Battle_Manager>().PlaceEnemy(12, Direction(137.5f * i) * (0.6f + 0.25f * std::sqrt(i)));
    }
    Run(3);
    // The crowd may block him but not push him, so he hasn't moved at all before the stick is
    // used.
    EXPECT_EQ(mage().object().position.xy(), Vec2{}) << c.enemies << " closing in";
    Do("stick 1 0");
    Run(2);
    const float share = Length(mage().object().position.xy()) / kFreeWalk;
    EXPECT_TRUE(share >= c.least && share <= c.most) << c.enemies << " let him go " << share;
  }
}

}  // namespace
}  // namespace spelltide
