// Setting up, moving and taking hits.
#include <set>

#include "enemy_test.h"

namespace spelltide {
namespace {

using namespace unit_id;

TEST_F(EnemyTest, OneSizeRatioMakesItLargerStrongerAndSlower) {
  DB::EnemyUnitVar_HpMaxRatioU = 100;
  DB::EnemyUnitVar_HpMaxRatioD = 25;
  DB::EnemyUnitVar_AttackRatioU = 50;
  DB::EnemyUnitVar_ExplosionArea = 20;
  Mage::ApplyEnemyHpRatio = Mage::ApplyEnemyMoveSpeedRatio = 0.5f;
  for (int i = 0; i < 20; ++i) {
    const Enemy& enemy = Spawn(kShade, {.life = 100000, .attack = 200, .speed = 200, .area = 100});
    // The raise, the cut and the mage's ratio multiply: 100000 * 2 * 0.75 * 0.5 = 75000. What
    // differs from that is the size ratio, drawn anew for each spawn.
    const float ratio = enemy.Unit_Hp / 75000;
    EXPECT_NEAR(ratio, 1, 0.1001);
    // Attack is 200 raised by half, area 100 raised by a fifth. Margins just over half a unit
    // leave room for rounding to whole numbers.
    EXPECT_NEAR(enemy.UnitApply_Attack, 300 * ratio, 0.51);
    EXPECT_NEAR(enemy.UnitApply_ExplosionArea, 120 * ratio, 0.51);
    EXPECT_NEAR(enemy.object().scale.x, ratio, 0.0051);
    // This undoes step = 0.02 + 0.0019 * points. The 200 points are halved to 100, then lose half
    // of what the size gains: a ratio of 1.1 gives 95 points, 0.9 gives 105.
    EXPECT_NEAR((enemy.UnitApply_MoveSpeed - 0.02f) / 0.0019f, 100 * (1 + (1 - ratio) / 2), 0.51);
  }
}

TEST_F(EnemyTest, StatisticsKeepWithinTheirBounds) {
  DB::EnemyUnitVar_HitDamageRatioD = 95;
  DB::EnemyUnitVar_AttackRatioD = 120;
  const Enemy& fast = Spawn(kShade, {.life = 2000000, .speed = 400});
  EXPECT_FLOAT_EQ(fast.UnitApply_HitDamageRatio, 0.08f);
  EXPECT_EQ(fast.UnitApply_Attack, 0);
  EXPECT_EQ(fast.Unit_Hp, 999999);
  EXPECT_GT(fast.UnitApply_HpMax, 999999);
  // A step of about 0.78 would make the wait 0.095 - 0.23 * 0.78, which is below zero, so the
  // floor of 0.01 takes over.
  EXPECT_FLOAT_EQ(fast.UnitApply_MoveDelay, 0.01f);

  DB::EnemyUnitVar_MoveSpeedRatioD = 100;
  const Enemy& slow = Spawn(kShade, {.speed = 400});
  EXPECT_FLOAT_EQ(slow.UnitApply_MoveSpeed, 0.02f);
  EXPECT_FLOAT_EQ(slow.UnitApply_MoveDelay, 0.0904f);
}

// Ten table points stay ten whatever the size ratio, as 9.5 and 10.5 both round to 10.
TEST_F(EnemyTest, SpeedPointsSetTheStepAndTheWaitBetweenSteps) {
  // Ten points give a step of 0.02 + 10 * 0.0019 = 0.039 and a wait of 0.095 - 0.23 * 0.039 =
  // 0.08603. A cut of 200 % equals one of 100 %, since points stop at 0.
  const struct {
    int speed;
    float slower, step, delay;
  } cases[] = {{10, 0, 0.039f, 0.08603f}, {10, 100, 0.02f, 0.0904f}, {10, 200, 0.02f, 0.0904f}};
  for (const auto& [speed, slower, step, delay] : cases) {
    DB::EnemyUnitVar_MoveSpeedRatioD = slower;
    const Enemy& enemy = Spawn(kShade, {.speed = speed});
    EXPECT_NEAR(enemy.UnitApply_MoveSpeed, step, 1e-6) << slower;
    EXPECT_NEAR(enemy.UnitApply_MoveDelay, delay, 1e-6) << slower;
  }
}

TEST_F(EnemyTest, OnlyKindsOfTheRosterCycleTheirFrames) {
  const struct {
    int id;
    bool cycles;
  } cases[] = {{kMite, true}, {kShade, true}, {kColossus, true}, {kEnragedLook, true}, {kVoid, false}, {10, false}};
  for (const auto& [id, cycles] : cases) {
    // Earlier kinds stay on the field, so each id gets its own place: a push between bodies would
    // spoil the exact comparison of positions.
    const Enemy& enemy = Spawn(id, {}, {(id - 18) * 0.8f, 3});
    const Vec2 at = At(enemy);
    std::set<const Sprite*> shown;
    for (int frame = 0; frame < 30; ++frame, RunFrames(1)) shown.insert(enemy.Motion_Unit->sprite);
    EXPECT_EQ(shown.size() > 1, cycles) << id;
    EXPECT_EQ(At(enemy), at) << id;  // a table speed of 0 sets it walking nowhere
  }
}

TEST_F(EnemyTest, ScarabsAndWispsGrowWithTheirShareOfTheMix) {
  const struct {
    int id, copies;
    float most;
  } cases[] = {{kScarab, 10, 1.6f}, {kScarab, 40, 2.1f}, {kGlassWisp, 0, 1}, {kGlassWisp, 40, 1.66f}};
  for (const auto& [id, copies, most] : cases) {
    Find<Battle>().EntriesOf(id) = copies;
    float largest = 0;
    for (int i = 0; i < 100; ++i) largest = std::max(largest, Spawn(id, {}).object().scale.x);
    // The bounds work as a pair: no draw may pass the limit, and the largest of a hundred must
    // come within 0.08 of it.
    EXPECT_LE(largest, most + 0.001f) << id;
    EXPECT_GT(largest, most - 0.08f) << id;
  }
}

TEST_F(EnemyTest, AChaserFollowsTheMageAndGainsSpeedEveryTenSteps) {
  Enemy& enemy = Spawn(kShade, {.speed = 10}, {0, 6});
  const float step = enemy.UnitApply_MoveSpeed, delay = enemy.UnitApply_MoveDelay;
  // The first step comes at once and another after each wait, so 20.5 waits hold 21 steps. Gains
  // come after the tenth and the twentieth; the margin of 0.01 absorbs the distance they add.
  Run(20.5f * delay);
  EXPECT_NEAR(At(enemy).y - MageAt().y, 6 - 21 * step, 0.01);
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveSpeed, step * 1.002f * 1.002f);
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveDelay, delay * 0.998f * 0.998f);

  mage().object().Move({-5, 0});
  const float x = At(enemy).x;
  Run(0.5f);
  EXPECT_LT(At(enemy).x, x - step);
}

// Ten steps at one speed, then a little faster; a stun starts the count again.
TEST_F(EnemyTest, AStunnedChaserCountsItsTenStepsAfresh) {
  Enemy& enemy = Spawn(kShade, {.speed = 10}, {0, 6});
  const float step = enemy.UnitApply_MoveSpeed, delay = enemy.UnitApply_MoveDelay;
  Run(6.5f * delay);
  enemy.Status_Stun(0.2f);
  // Seven steps came before the stun and at least seven follow it. Counted together they would
  // pass ten, so an unchanged speed shows that the count began again.
  Run(0.2f + 7.5f * delay);
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveSpeed, step);
  Run(4 * delay);
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveSpeed, step * 1.002f);
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveDelay, delay * 0.998f);
}

TEST_F(EnemyTest, ARusherHoldsItsLineUntilAStunMakesItAimAgain) {
  Enemy& enemy = Spawn(kNightwing, {.speed = 10, .traits = {Trait::Rush, Trait::Enrage}}, {0, 8});
  const auto heading = [&] {
    const Vec2 from = At(enemy);
    Run(0.3f);
    return Normalized(At(enemy) - from);
  };
  const Vec2 line = heading();
  EXPECT_LT(line.y, 0);
  mage().object().Move({6, 6});
  EXPECT_NEAR(Dot(heading(), line), 1, 1e-4);

  // In a rage it aims true.
  enemy.Unit_Damage({.stun_time = 0.1f});
  Run(0.2f);
  // Read before heading() runs, because that call plays on for 0.3 s and moves the enemy.
  const Vec2 at_mage = Normalized(MageAt() - At(enemy));
  EXPECT_NEAR(Dot(heading(), at_mage), 1, 1e-4);
}

TEST_F(EnemyTest, ACrowdSpreadsOutWhileFliersPassOverItAndRootsStayPut) {
  Enemy& root = Spawn(kDrownroot, {.traits = {Trait::SpecialPool}}, {0, 5});
  // A new Drownroot's collider stays off for over 1.6 s. Without this wait the Shade placed on it
  // would have no body to push against.
  Run(1.8f);
  const Vec2 rooted_at = At(root);
  Spawn(kShade, {}, {0.1f, 5});
  const Enemy &a = Spawn(kShade, {}), &b = Spawn(kShade, {}), &flier = Spawn(kNightwing, {});
  const Vec2 flying_at = At(flier);
  Run(0.5f);
  EXPECT_GT(Length(At(a) - At(b)), 0.35f);
  EXPECT_EQ(At(flier), flying_at);
  EXPECT_EQ(At(root), rooted_at);
}

TEST_F(EnemyTest, AHitTakesAtLeastNineAndRoundsHalvesToEven) {
  Enemy& enemy = Spawn(kShade, {});
  // No damage at all still costs 9. Of the halves, 10.5 is the telling one: rounding halves up
  // would give 11, while 11.5 becomes 12 either way.
  for (const auto& [damage, loss] : {std::pair{0.0f, 9}, {10.5f, 10}, {11.5f, 12}}) {
    const float before = enemy.Unit_Hp;
    enemy.Unit_Damage({.damage = damage});
    EXPECT_EQ(before - enemy.Unit_Hp, loss) << damage;
  }
  EXPECT_EQ(enemy.Motion_Unit->shader, Shader::Silhouette);
  Run(0.15f);
  EXPECT_EQ(enemy.Motion_Unit->shader, Shader::SpritesDefault);
}

TEST_F(EnemyTest, AnInstantKillSparksAndTheSteadfastShrugOffEverything) {
  const Hit hit{.damage = 50, .death_chance = 100, .stun_time = 1, .freeze_time = 1};
  Enemy& steadfast = Spawn(kBastion, {.traits = {Trait::Steadfast}});
  steadfast.Unit_Damage(hit);
  EXPECT_EQ(steadfast.Unit_Hp, steadfast.UnitApply_HpMax);
  EXPECT_FALSE(steadfast.IsStun || steadfast.IsFreeze);
  steadfast.Status_Stun(1);  // the spring's stun is no hit
  EXPECT_TRUE(steadfast.IsStun);

  Kill(Spawn(kShade, {}));
  EXPECT_EQ(InUse(Battle::List_BulletHit_Empty), 0);  // a kill by damage shows no spark
  Enemy& frail = Spawn(kShade, {});
  // The hit's 50 damage is far too little for a table life of 1000, so this death comes from the
  // death chance alone.
  frail.Unit_Damage(hit);
  EXPECT_FALSE(frail.Unit_IsLive);
  EXPECT_EQ(InUse(Battle::List_BulletHit_Empty), 1);
}

TEST_F(EnemyTest, FrostHoldsItRaisesItsDamageAndShutsOutAStun) {
  DB::AllyUnitVar_FreezeDamageRatio = 50;
  Enemy& enemy = Spawn(kShade, {.speed = 30});
  enemy.Status_Freeze(5);
  const Vec2 held_at = At(enemy);
  // The 100 damage becomes 150 under frost. The hit's freeze of 1 s also replaces the 5 s still
  // running, which is why the enemy walks again further down.
  enemy.Unit_Damage({.damage = 100, .stun_time = 9, .freeze_time = 1});
  EXPECT_EQ(enemy.UnitApply_HpMax - enemy.Unit_Hp, 150);
  EXPECT_FALSE(enemy.IsStun);

  enemy.Unit_Damage({});
  RunFrames(1);
  for (int frame = 0; frame < 55; ++frame, RunFrames(1)) ASSERT_EQ(enemy.Motion_Unit->color, (Color{0.25f, 0.25f, 1}));
  EXPECT_EQ(At(enemy), held_at);

  Run(0.2f);
  EXPECT_NE(At(enemy), held_at);
  EXPECT_EQ(enemy.UnitApply_HitDamageRatio, 1);
  EXPECT_EQ(enemy.Motion_Unit->color, White());
  EXPECT_EQ(enemy.Motion_Unit->shader, Shader::SpritesDefault);

  // With neither state on it, a hit carrying both stuns, and the refused freeze leaves no raised
  // damage ratio behind.
  enemy.Unit_Damage({.stun_time = 1, .freeze_time = 1});
  EXPECT_TRUE(enemy.IsStun && !enemy.IsFreeze);
  EXPECT_EQ(enemy.UnitApply_HitDamageRatio, 1);
}

TEST_F(EnemyTest, RageComesOnceAndChangesItsLook) {
  Enemy& enemy = Spawn(kRavager, {.speed = 20, .traits = {Trait::Enrage}});
  const float calm = enemy.UnitApply_MoveSpeed;
  enemy.Unit_Damage({});
  enemy.Unit_Damage({});
  // Two hits, one haste: a second rage would give 1.64 * 1.64, about 2.69. With a calm step of
  // 0.058 the raging step is 0.09512 and the wait 0.1 - 0.25 * 0.09512 = 0.07622.
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveSpeed, calm * 1.64f);
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveDelay, 0.1f - 0.25f * calm * 1.64f);
  Run(0.1f);
  EXPECT_EQ(enemy.Motion_Unit->sprite, DB::SpriteList_UnitMotion_Move[1][kEnragedLook]);
}

// A six-frame walker in a rage shows the four frames of the rage and its own last two.
TEST_F(EnemyTest, ARageTakesOverTheFirstFourFramesOnly) {
  const auto& move = DB::SpriteList_UnitMotion_Move;
  const std::set<const Sprite*> raging = {move[0][kEnragedLook], move[1][kEnragedLook], move[2][kEnragedLook],
                                          move[3][kEnragedLook], move[4][kShade],       move[5][kShade]};
  // Six different sprites, none of them null, must exist first; otherwise the comparison at the
  // end could succeed with frames missing or doubled.
  ASSERT_EQ(raging.size(), 6u);
  ASSERT_FALSE(raging.contains(nullptr));
  Enemy& enemy = Spawn(kShade, {.traits = {Trait::Enrage}});
  enemy.Unit_Damage({});
  Run(0.1f);
  std::set<const Sprite*> shown;
  for (int frame = 0; frame < 60; ++frame, RunFrames(1)) shown.insert(enemy.Motion_Unit->sprite);
  EXPECT_EQ(shown, raging);
}

// The wounds reckon speed from the set-up value, so the rage's haste is lost in the same hit; its frames stay.
TEST_F(EnemyTest, AWoundedLookUndoesTheRagesHasteButNotItsFrames) {
  Enemy& enemy = Spawn(kRavager, {.speed = 20, .traits = {Trait::Enrage, Trait::WoundedLook}});
  const float calm = enemy.UnitApply_MoveSpeed;
  enemy.Unit_Damage({});
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveSpeed, calm);
  // The wounds also set their own wait, with a factor of 0.33 where the rage uses 0.25.
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveDelay, 0.1f - 0.33f * calm);
  Run(0.2f);
  const auto& move = DB::SpriteList_UnitMotion_Move;
  const Sprite* shown = enemy.Motion_Unit->sprite;
  EXPECT_TRUE(shown == move[0][kEnragedLook] || shown == move[1][kEnragedLook] || shown == move[2][kEnragedLook] ||
              shown == move[3][kEnragedLook]);
}

TEST_F(EnemyTest, WoundsShrinkWeakenAndHastenItFromTheNextHitOn) {
  Enemy& enemy = Spawn(kGlassWisp, {.attack = 200, .area = 100, .traits = {Trait::WoundedLook}});
  const float size = enemy.object().scale.x, attack = enemy.UnitApply_Attack, speed = enemy.UnitApply_MoveSpeed;
  // The look is reckoned from the life that a hit finds, not from what it leaves. This one finds
  // full life, so the size stays although four fifths are lost.
  enemy.Unit_Damage({.damage = enemy.Unit_Hp * 0.8f});
  Run(0.15f);
  EXPECT_EQ(enemy.Motion_Unit->color, (Color{0, 2, 1}));
  EXPECT_EQ(enemy.object().scale.x, size);

  // An empty hit is enough to have the look reckoned again, now from about a fifth of the life.
  // The wait after it lets the flash of the hit pass before the colour is read.
  enemy.Unit_Damage({});
  Run(0.15f);
  EXPECT_FLOAT_EQ(enemy.Motion_Unit->color.r, 1.25f);
  EXPECT_FLOAT_EQ(enemy.Motion_Unit->color.g, 0.9f);
  EXPECT_FLOAT_EQ(enemy.Motion_Unit->color.b, -0.25f);
  EXPECT_FLOAT_EQ(enemy.object().scale.x, size * 0.625f);
  EXPECT_FLOAT_EQ(enemy.UnitApply_Attack, attack * 0.5f);
  EXPECT_FLOAT_EQ(enemy.UnitApply_MoveSpeed, speed * 1.825f);
}

TEST_F(EnemyTest, AWoundedLookWithNoLifeToLoseKeepsASize) {
  DB::EnemyUnitVar_HpMaxRatioD = 100;
  Enemy& enemy = Spawn(kGlassWisp, {.traits = {Trait::WoundedLook}});
  // With a maximum of 0, the share of life left would be 0 / 0. The scale must not become NaN, and
  // the comparison below would fail on NaN as well as on 0.
  enemy.Unit_Damage({});
  EXPECT_FALSE(enemy.Unit_IsLive);
  EXPECT_GT(enemy.object().scale.x, 0);
}

}  // namespace
}  // namespace spelltide
