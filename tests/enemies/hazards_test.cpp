// The Drownroot and the Unblinking, voids, void zones and the harmful ground.
#include "enemies/hazards.h"

#include <set>

#include "enemy_test.h"

namespace spelltide {
namespace {

using namespace unit_id;

class HazardTest : public EnemyTest {
 protected:
  static constexpr Row kSpecial{1000, 30, 0, 0, 0, 0, {Trait::SpecialPool}};

  // Spawning alone does not start a hazard; Start_Unit() must follow, as it also does for an
  // object that the pool hands out again.
  template <class Kind>
  Kind& Open(Pool& pool, float depth, Vec2 offset) {
    Kind& hazard = *pool.Spawn<Kind>(AtDepth(MageAt() + offset, depth));
    hazard.Start_Unit();
    return hazard;
  }
  auto& OpenVoid(Vec2 offset = {}) { return Open<C_Battle_EnemyUnitVoid>(voids, 12.214f, offset); }
  auto& OpenZone(Vec2 offset = {}) { return Open<C_Battle_EnemyUnitVoidZone>(zones, 11.129f, offset); }

  // Works on a copy of the list, so dropping the hidden parts leaves the enemy's own list whole.
  static std::vector<C_Battle_EnemyUnitDummy*> ShownParts(const Enemy& enemy) {
    auto parts = enemy.Array_ObjUnitSpecialDummy;
    std::erase_if(parts, [](const auto* part) { return !part->object().active(); });
    return parts;
  }

  // Only the place in the plane is taken from the object. The mage keeps the field's depth, since
  // contacts depend on depth too.
  void StandOn(const Object& object, Vec2 offset = {}) {
    mage().object().position = AtDepth(object.WorldPosition().xy() + offset, kFieldDepth);
  }

  Pool& voids = Battle::List_BattleUnitEnemyVoid_Empty;
  Pool& zones = Battle::List_BattleUnitEnemyVoidZone_Empty;
};

TEST_F(HazardTest, ADrownrootAppearsUntouchableThenRaisesThreeOrFourTendrils) {
  std::vector<Enemy*> roots;
  // The number of tendrils is drawn for each root. Sixteen roots make it likely that both counts
  // turn up, as the set below demands.
  for (int i = 0; i < 16; ++i) roots.push_back(&Spawn(kDrownroot, kSpecial));
  Run(1.6f);
  EXPECT_FALSE(roots[0]->BoxCollider_ObjUnit->enabled());
  EXPECT_TRUE(ShownParts(*roots[0]).empty());
  Run(0.15f);
  EXPECT_TRUE(roots[0]->BoxCollider_ObjUnit->enabled());
  std::set<std::size_t> counts;
  for (const Enemy* root : roots) counts.insert(ShownParts(*root).size());
  EXPECT_EQ(counts, (std::set<std::size_t>{3, 4}));
}

TEST_F(HazardTest, ATendrilHurtsTwiceASecondOnceGrownAndWithersWithItsRoot) {
  DB::EnemyUnitVar_AttackRatioU = 50;
  Enemy& root = Spawn(kDrownroot, kSpecial);
  Run(1.75f);
  // Taking the raise away after the tendrils are out shows that they keep the strength they came
  // with: 80 raised by half is 120 a hit, and two hits fall in the 2.4 s spent standing there.
  DB::EnemyUnitVar_AttackRatioU = 0;
  StandOn(ShownParts(root).at(0)->object());
  Run(1.5f);
  EXPECT_EQ(LifeLost(), 0);
  Run(0.9f);
  EXPECT_EQ(LifeLost(), 2 * 120);

  Kill(root);
  Run(0.3f);
  EXPECT_LT(ShownParts(root).at(0)->Motion_Unit->color.a, 0.5f);
  Run(0.2f);
  EXPECT_TRUE(ShownParts(root).empty());
}

TEST_F(HazardTest, ATendrilThatWithersHalfGrownNeverBrightens) {
  Enemy& root = Spawn(kDrownroot, kSpecial);
  Run(2.2f);
  const SpriteRenderer& tendril = *ShownParts(root).at(0)->Motion_Unit;
  // The tendril is still growing here. Withering has to start from this opacity; starting from
  // full would make it flash up, which the frame by frame check catches.
  float opacity = tendril.color.a;
  Kill(root);
  for (int frame = 0; frame < 25; ++frame, RunFrames(1)) {
    ASSERT_LE(tendril.color.a, opacity + 1e-6f);
    opacity = tendril.color.a;
  }
}

TEST_F(HazardTest, TheUnblinkingOwesNothingToTheRootWhoseObjectItTakes) {
  Enemy& root = Spawn(kDrownroot, kSpecial, {10, 10});
  Run(3.5f);
  root.Unit_Destroy_Simple();
  // The eye must get the very object the root has just left, or the test would not show whether
  // the root's frozen body and its tendrils' state are cleared.
  BringToFront(Battle::List_BattleUnitEnemySpecial_Empty, root.object());

  const Enemy& eye = Spawn(kUnblinking, kSpecial);
  const auto layers = ShownParts(eye);
  ASSERT_EQ(layers.size(), 4u);
  for (const auto* layer : layers) {
    EXPECT_EQ(layer->object().scale.x, layer == layers.back() ? 50 : 1);
    EXPECT_NEAR(layer->Motion_Unit->object().WorldPosition().z, eye.Motion_Unit->object().WorldPosition().z, 0.01);
    EXPECT_FALSE(layer->BoxCollider_ObjUnit->enabled());
  }
  EXPECT_FALSE(eye.BoxCollider_ObjUnit->frozen);
  Run(2);
  EXPECT_FALSE(eye.BoxCollider_ObjUnit->enabled());
  Run(0.1f);
  EXPECT_TRUE(eye.BoxCollider_ObjUnit->enabled());
}

TEST_F(HazardTest, TheUnblinkingMakesWayAfterItsFadeAndPaysABountyOnlyIfSlain) {
  // The order matters: the mana stock is not reset between rounds, so the round that pays nothing
  // has to come first.
  for (const bool slain : {false, true}) {
    Battle::UnitEnemy26LiveNum = 1;
    Enemy& eye = Spawn(kUnblinking, {.traits = {Trait::SpecialPool, Trait::NoDeathFrames}});
    slain ? Kill(eye) : eye.Unit_Destroy_Simple_All();
    Run(2.05f);
    EXPECT_EQ(Battle::UnitEnemy26LiveNum, 1);
    Run(0.1f);
    EXPECT_EQ(Battle::UnitEnemy26LiveNum, 0);
    EXPECT_NEAR(DB::AllyUnitGlobal_ManaStock, slain ? 100 * 0.4 * 0.994 : 0, 1e-3);
    EXPECT_TRUE(IsPooled(eye));
    EXPECT_TRUE(ShownParts(eye).empty());
  }
}

// Two fifths of a level's cost, less 0.6 % for each level the mage has, and none from level 167 on.
TEST_F(HazardTest, TheUnblinkingsBountyDwindlesWithTheMagesLevel) {
  DB::AllyUnitGlobal_ManaCost = 1000;
  // The base is 1000 * 0.4 = 400. Level 100 leaves 40 % of it, 160; level 166 leaves 0.4 %, 1.6;
  // at level 167 the deduction is 100.2 %, and the bounty stops at 0 instead of turning negative.
  for (const auto& [level, bounty] : {std::pair{1, 397.6f}, {100, 160.0f}, {166, 1.6f}, {167, 0.0f}, {300, 0.0f}}) {
    DB::AllyUnitGlobal_Level = level;
    DB::AllyUnitGlobal_ManaStock = 0;
    Kill(Spawn(kUnblinking, {.traits = {Trait::SpecialPool, Trait::NoDeathFrames}}));
    Run(2.15f);
    EXPECT_NEAR(DB::AllyUnitGlobal_ManaStock, bounty, 0.01) << level;
  }
}

TEST_F(HazardTest, ADrownrootClearedAwayLosesItsTendrilsAtOnce) {
  Enemy& root = Spawn(kDrownroot, kSpecial);
  Run(1.8f);
  ASSERT_GE(ShownParts(root).size(), 3u);
  // No frame runs before the checks, so the tendrils must vanish within the call and not wither as
  // they do after a kill.
  root.Unit_Destroy_Simple_All();
  EXPECT_TRUE(ShownParts(root).empty());
  EXPECT_TRUE(IsPooled(root));
}

TEST_F(HazardTest, AVoidHurtsAtOnceWithTheStrengthItOpenedWith) {
  DB::EnemyUnitVar_AttackRatioU = 25;
  auto& hazard = OpenVoid();
  // Too late to matter: the void keeps 100 raised by a quarter, 125 a hit, where a raise of 300 %
  // would make it 400.
  DB::EnemyUnitVar_AttackRatioU = 300;
  Run(0.7f);
  EXPECT_EQ(LifeLost(), 125);
  Run(0.2f);
  EXPECT_EQ(LifeLost(), 250);

  // Cleared twice over while it rests, it is pooled once and stays harmless.
  hazard.Unit_Destroy_Simple();
  hazard.Unit_Destroy_Simple();
  Run(1);
  EXPECT_EQ(InUse(voids), 0);
  EXPECT_FALSE(hazard.BoxCollider_ObjUnit->enabled());
}

TEST_F(HazardTest, AVoidSeethesForFortySecondsAndComesBackWhole) {
  auto& hazard = OpenVoid(kAway);
  for (int i = 0; i < 50; ++i) {
    const Sprite* before = hazard.Motion_Unit->sprite;
    int frames = 0;
    // Counts how long one sprite stays. A sprite lasts about 0.07 s, so drawing the same one twice
    // in a row would exceed five frames.
    while (hazard.Motion_Unit->sprite == before) {
      ASSERT_LE(++frames, 5) << "a frame was shown twice running";
      RunFrames(1);
    }
  }
  // The fifty sprites above already took about 3.5 s; subtracting them lands 40.3 s after the
  // opening, halfway through the fade.
  Run(40.3f - 50 * 0.07f);
  EXPECT_NEAR(hazard.Motion_Unit->color.a, 0.5f, 0.1f);
  EXPECT_FALSE(hazard.BoxCollider_ObjUnit->enabled());
  Run(0.4f);

  BringToFront(voids, hazard.object());
  EXPECT_EQ(OpenVoid().Motion_Unit->color, White());
}

TEST_F(HazardTest, AZoneWarnsForASecondAndGrowsUntilItIsGone) {
  const auto& zone = OpenZone();
  Run(0.95f);
  EXPECT_EQ(LifeLost(), 0);
  Run(0.12f);
  EXPECT_EQ(LifeLost(), 200);
  Run(1.95f);
  EXPECT_NEAR(zone.object().scale.x, 1.22f, 0.021f);
  Run(2.5f);
  EXPECT_TRUE(IsPooled(zone));
}

TEST_F(HazardTest, AHazardCostsTheShieldOneChargeAndStaysArmed) {
  RaiseShield(3);
  const auto& hazard = OpenVoid();
  hazard.object().SetScale(1);
  hazard.object().Move({0.8f, 0});
  // A second on the mage is long enough for a void to hurt twice, yet the shield may lose just one
  // charge.
  Run(1);
  EXPECT_EQ(Shield::ShieldNum, 2);
  EXPECT_TRUE(hazard.BoxCollider_ObjUnit->enabled());
}

class HarmfulGroundTest : public HazardTest {
  void SetUp() override { Enter(8); }
};

TEST_F(HarmfulGroundTest, AGrowthKeepsPaceWithTheEnemies) {
  const auto& decorations = Battle::List_LandDecoGroup_Location[4]->children();
  const auto growth = std::ranges::find(decorations, object_name::kObstacle, &Object::number);
  ASSERT_NE(growth, decorations.end());
  // The collider's centre can lie away from the decoration's own position, so the mage is placed
  // on the former.
  StandOn(**growth, (*growth)->Get<BoxCollider>()->center.xy());
  Run(0.5f);
  EXPECT_EQ(LifeLost(), 100);
  // Unlike a void, a growth reads the ratio at each hurt: 100 at first, then 200 after the raise,
  // 300 in all.
  DB::EnemyUnitVar_AttackRatioU = 100;
  Run(0.5f);
  EXPECT_EQ(LifeLost(), 300);
}

TEST_F(HarmfulGroundTest, AGhostWalksOverTheGrowthsButNotOverAVoid) {
  const auto& decorations = Battle::List_LandDecoGroup_Location[4]->children();
  const auto growth = std::ranges::find(decorations, object_name::kObstacle, &Object::number);
  ASSERT_NE(growth, decorations.end());
  Mage::IsGhostProgress = true;
  StandOn(**growth, (*growth)->Get<BoxCollider>()->center.xy());
  Run(1);
  EXPECT_EQ(LifeLost(), 0);

  // The mage is still a ghost here, so the harm shows that voids ignore that state.
  OpenVoid();
  Run(0.1f);
  EXPECT_EQ(LifeLost(), 100);
}

}  // namespace
}  // namespace spelltide
