// Touches, blasts and projectiles, met by the real mage and his real shield.
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_explosion.h"
#include "enemy_test.h"

namespace spelltide {
namespace {

using namespace unit_id;

// Places blasts and shots relative to the mage, so that a test can state distances and read the
// damage from LifeLost().
class EnemyAttackTest : public EnemyTest {
 protected:
  void Blast(int id, float area, Vec2 offset) { C_Battle_EnemyExplosion::SetOff(MageAt() + offset, id, 100, area); }

  // Overwrites the shot's id and aim; the caller sets the rest. The reference stays usable after
  // the shot has gone back to its pool, which is how tests ask IsPooled about it.
  C_Battle_EnemyBullet& Shoot(EnemyShot shot, Vec2 offset) {
    shot.id = BulletId::MagicBullet;
    shot.aim = {.from = MageAt() + offset, .to = MageAt()};
    auto& bullet = *Battle::List_BulletEnemy_Empty.Spawn<C_Battle_EnemyBullet>(AtDepth(shot.aim.from, kFieldDepth));
    bullet.BulletAttack(shot);
    return bullet;
  }
};

TEST_F(EnemyAttackTest, EveryKindThatReachesTheMageStrikesAboutSixTimesASecond) {
  for (const int id : {kMite, kHusk, kNightwing, kBastion, kColossus}) {
    Enemy& enemy = Spawn(id, {.speed = 30}, {2.5f, 0});
    // Time enough to reach the mage from 2.5 away. Only the next second is measured, and loss
    // divided by attack is the number of strikes: 5, 6 or 7 pass.
    Run(3.5f);
    const float before = LifeLost();
    Run(1);
    EXPECT_NEAR((LifeLost() - before) / enemy.UnitApply_Attack, 6, 1.01) << id;
    enemy.Unit_Destroy_Simple_All();
  }
}

TEST_F(EnemyAttackTest, TouchDeathTakesOnlyLesserEnemiesAndPaysNothing) {
  DB::AllyUnitVar_EnemyTouchDeathON = 1;
  // Both strike once before touch death acts, so the loss is the sum of their attacks, and the
  // husk's removal does not count as a kill.
  const Enemy &husk = Spawn(kHusk, {}, {}), &ravager = Spawn(kRavager, {}, {});
  Run(0.05f);
  EXPECT_EQ(LifeLost(), husk.UnitApply_Attack + ravager.UnitApply_Attack);
  EXPECT_FALSE(husk.Unit_IsLive);
  EXPECT_TRUE(ravager.Unit_IsLive);
  EXPECT_EQ(DB::Game_DeathMonsterNum, 0);
}

TEST_F(EnemyAttackTest, AnEnemyKilledAsItIsPlacedStrikesNoMore) {
  Kill(Spawn(kShade, {}, {}));
  Run(0.1f);
  EXPECT_EQ(LifeLost(), 0);
}

TEST_F(EnemyAttackTest, ABomberHurtsByItsBlastAloneEvenInACrowd) {
  Mage::ApplyBombDamageRatio = 0.5f;
  // The crowd has no attack of its own, so any loss comes from the bomber: one blast at the 0.5
  // ratio. A touch by the bomber itself would add to it.
  for (int i = 0; i < 3; ++i) Spawn(kMite, {.attack = 0}, {0.3f, 0});
  const Enemy& bomber = Spawn(kCinderMonk, {.attack = 400, .traits = {Trait::Bomber}}, {0.1f, 0});
  const float attack = bomber.UnitApply_Attack;
  Run(1);
  EXPECT_EQ(LifeLost(), Round(attack / 2));
  EXPECT_TRUE(IsPooled(bomber));
  EXPECT_EQ(InUse(Battle::List_ExplosionEnemy_Empty), 0);
  EXPECT_EQ(DB::Game_DeathMonsterNum, 0);
}

TEST_F(EnemyAttackTest, TheShieldBreaksAllButMothersAndSpecialsForACharge) {
  const struct {
    int id;
    Trait trait;
    bool survives;
  } cases[] = {{kShade, {}, false},
               {kCinderMonk, Trait::Bomber, false},
               {kBroodmother, {}, true},
               {kColossus, Trait::SpecialPool, true}};
  // Nine charges outlast the four cases, each of which must cost exactly one.
  RaiseShield(9);
  for (const auto& [id, trait, survives] : cases) {
    const int charges = Shield::ShieldNum;
    // Inside the barrier and clear of the mage.
    Enemy& enemy = Spawn(id, {.traits = {trait}}, {LookOf(id).collider.x / 2 + 0.3f, 0});
    // The distance above was worked out from the unscaled collider.
    enemy.object().SetScale(1);
    Run(0.3f);
    EXPECT_EQ(enemy.Unit_IsLive, survives) << id;
    EXPECT_EQ(Shield::ShieldNum, charges - 1) << id;
    enemy.Unit_Destroy_Simple_All();
  }
  EXPECT_EQ(DB::Game_DeathMonsterNum, 0);
}

TEST_F(EnemyAttackTest, ABomberThatTakesTheLastChargeDoesNoHarm) {
  RaiseShield(1);
  Spawn(kCinderMonk, {.area = 100, .traits = {Trait::Bomber}}, {0.5f, 0});
  Run(0.3f);
  EXPECT_FALSE(Shield::IsShieldActive);
  // The blast is there, and its area covers the mage, yet the charge that stopped the bomber also
  // spares him from it.
  EXPECT_EQ(InUse(Battle::List_ExplosionEnemy_Empty), 1);
  EXPECT_EQ(LifeLost(), 0);
}

TEST_F(EnemyAttackTest, ABlastReachesAsFarAsItsAreaAndOnlyInItsFirstFrame) {
  // Two boxes touch when their centres are half the sum of their widths apart. Blast 23 is 1.35
  // wide, and an area of 50 makes that 1.35 * 1.5 = 2.025.
  const float reach = (2.025f + mage().BoxCollider_ObjUnit->size.x) / 2;
  Blast(23, 50, {reach + 0.02f, 0});
  Run(0.12f);
  // Steps into a blast that is still showing but past its first frame.
  mage().object().Move({1, 0});
  Run(0.1f);
  EXPECT_EQ(LifeLost(), 0);

  Blast(23, 50, {reach - 0.02f, 0});
  Blast(7, 50, {});  // not one of the enemies'
  Run(0.8f);
  EXPECT_EQ(LifeLost(), 100);
  EXPECT_EQ(InUse(Battle::List_ExplosionEnemy_Empty), 0);
}

// Each of the enemies' blasts reaches its own size, grown by its area in percent.
TEST_F(EnemyAttackTest, EachBlastReachesItsOwnSizeTimesItsArea) {
  const struct {
    int id;
    float side;
  } blasts[] = {{20, 1.075f}, {21, 0.75f}, {22, 0.95f}, {23, 1.35f}, {25, 0.85f}, {55, 1.55f}};
  const float mage_half = mage().BoxCollider_ObjUnit->size.x / 2;
  for (const auto& [id, side] : blasts) {
    for (const float area : {0.0f, 50.0f}) {
      // For blast 20 with an area of 50 this is 1.075 * 1.5 / 2 = 0.806 plus half the mage. The
      // offsets lie 0.02 to either side of it, so a small change in size fails one of them.
      const float reach = side * (1 + area / 100) / 2 + mage_half;
      for (const auto& [offset, hurts] : {std::pair{reach - 0.02f, true}, {reach + 0.02f, false}}) {
        const float before = LifeLost();
        Blast(id, area, {offset, 0});
        Run(0.8f);
        EXPECT_EQ(LifeLost() - before, hurts ? 100 : 0) << id << " " << area << " " << offset;
      }
    }
  }
  EXPECT_EQ(InUse(Battle::List_ExplosionEnemy_Empty), 0);
}

TEST_F(EnemyAttackTest, AShotsDamageFollowsTheDistanceFlownUnlessItExplodes) {
  // The factor falls from 1.5 at no distance to 0.5 at the range. From {3, 3} the shot flies about
  // 4.2, well past its range of 1, and does 50; the one that starts on the mage does 150. The
  // exploding shot flies as far as the first but does its plain 100.
  const EnemyShot plain{.attack = 100, .speed = 6, .range = 1, .least_range_factor = 0.5f, .most_range_factor = 1.5f};
  EnemyShot still = plain, bomb = plain;
  still.speed = 0;
  bomb.explosion_id = 20;
  bomb.explosion_area = 10;
  const struct {
    EnemyShot shot;
    Vec2 from;
    float loss;
  } cases[] = {{plain, {3, 3}, 50}, {still, {}, 150}, {bomb, {-3, 3}, 100}};
  for (const auto& [shot, from, loss] : cases) {
    const float before = LifeLost();
    const auto& bullet = Shoot(shot, from);
    Run(1);
    EXPECT_EQ(LifeLost() - before, loss);
    EXPECT_TRUE(IsPooled(bullet));
  }
}

TEST_F(EnemyAttackTest, APiercingShotWeakensWithEachHit) {
  // A pierce of 2 allows three hits, 100 + 50 + 25 = 175, and the last sends the shot back to its
  // pool. Rearm lets it strike a mage it already touches.
  auto& bullet = Shoot({.attack = 100, .pierce = 2, .pierce_factor = 0.5f}, {});
  for (int hit = 0; hit < 3; ++hit) {
    ASSERT_FALSE(IsPooled(bullet));
    bullet.object().Get<BoxCollider>()->Rearm();
    Run(0.05f);
  }
  EXPECT_EQ(LifeLost(), 175);
  EXPECT_TRUE(IsPooled(bullet));
}

TEST_F(EnemyAttackTest, AFadingShotThatMissesComesBackWhateverItsRange) {
  const auto& brief = Shoot({.flight = EnemyShot::Flight::Fading, .range = 1}, {9, 0});
  const auto& endless = Shoot({.flight = EnemyShot::Flight::Fading, .range = 6}, {0, 14});
  // The short-ranged shot ends between frames 16 and 18. Both start too far off to touch the mage,
  // so it is the fading that returns them.
  RunFrames(16);
  EXPECT_FALSE(IsPooled(brief));
  RunFrames(2);
  EXPECT_TRUE(IsPooled(brief));
  Run(3.5f);
  EXPECT_TRUE(IsPooled(endless));
  EXPECT_EQ(LifeLost(), 0);
}

}  // namespace
}  // namespace spelltide
