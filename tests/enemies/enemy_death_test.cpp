// Deaths, removals and rewards.
#include <set>
#include <tuple>

#include "enemy_test.h"

namespace spelltide {
namespace {

using namespace unit_id;

TEST_F(EnemyTest, AKillPaysOnceAndTheBodyLingersOffTheList) {
  DB::AllyUnitGlobal_ManaObtainLimit = 30;
  DB::AllyUnitVar_ManaObtainRatioU = Mage::SpecialValue_GhostManaRatio = 50;
  DB::AllyUnitVar_ManaObtainRatioD = 25;
  Battle::Time_EnemyManaObtainRatio = 20;
  Battle::Kill_RewardPointInc = 2;
  Enemy& enemy = Spawn(kShade, {.mana = 10});
  Kill(enemy);
  // The second kill must change nothing: the counts below are those of one death.
  Kill(enemy);
  EXPECT_EQ(DB::Game_DeathMonsterNum, 1);
  EXPECT_EQ(Battle::Kill_RewardPoint, 2);
  // The 10 mana become 18, which agrees with 10 * (1 + 0.5 + 0.5) * (1 - 0.25) * 1.2.
  EXPECT_FLOAT_EQ(DB::AllyUnitGlobal_ManaStock, 18);
  EXPECT_TRUE(Battle::List_BattleUnitEnemy.empty());
  Run(0.5f);
  EXPECT_FALSE(IsPooled(enemy));
  Run(0.1f);
  EXPECT_TRUE(IsPooled(enemy));

  Enemy& bodiless = Spawn(kNightwing, {.mana = 500, .traits = {Trait::NoDeathFrames}});
  Kill(bodiless);
  EXPECT_TRUE(IsPooled(bodiless));
  // The limit holds for each kill: 500 mana bring 30, on top of the 18 already in stock.
  EXPECT_FLOAT_EQ(DB::AllyUnitGlobal_ManaStock, 18 + 30);
}

// Which of the four death variants a body shows: drawn for some kinds, fixed for others, and for the rest whichever
// the object showed last.
TEST_F(EnemyTest, EachKindDrawsKeepsOrFixesItsDeathVariant) {
  // Finds the variant by comparing sprites and gives 0 if the body shows none of the four.
  const auto variant_shown = [](const Enemy& enemy) {
    for (int variant = 1; variant <= 4; ++variant) {
      if (enemy.Motion_Unit->sprite == DB::SpriteDict_UnitMotion_Death[0][enemy.UnitID][variant]) return variant;
    }
    return 0;
  };
  // Waits until the body is back in its pool and moves it to the front, so that the next Spawn
  // takes the same object. Without that, a kind that keeps the last variant would keep some other
  // object's.
  const auto die = [&](int id) {
    Enemy& enemy = Spawn(id, {});
    Kill(enemy);
    const int variant = variant_shown(enemy);
    Run(0.6f);
    BringToFront(Battle::List_BattleUnitEnemy_Empty, enemy.object());
    return variant;
  };
  // The lookup above returns the first match, so two equal sprites would hide a variant.
  for (const int id : {kMite, kShade, kRavager, kBroodmother}) {
    std::set<const Sprite*> variants;
    for (int v = 1; v <= 4; ++v) variants.insert(DB::SpriteDict_UnitMotion_Death[0][id][v]);
    ASSERT_EQ(variants.size(), 4u) << id;
  }

  const struct {
    int id;
    std::set<int> variants;
  } drawn[] = {{kMite, {1, 2, 3}}, {kShade, {1, 2, 3, 4}}, {kBroodmother, {1}}};
  for (const auto& [id, variants] : drawn) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) seen.insert(die(id));
    EXPECT_EQ(seen, variants) << id;
  }
  // The ravager draws nothing: on the object the shade has just left, it must show the shade's
  // variant.
  for (int i = 0; i < 8; ++i) {
    const int before = die(kShade);
    EXPECT_EQ(die(kRavager), before);
  }
}

TEST_F(EnemyTest, RemovalsDifferInWhomTheySpareAndWhatTheyLeave) {
  DB::AllyUnitGlobal_ManaObtainLimit = 30;
  Mage::UnitApply_ArmageddonManaObtain = 0.5f;
  // Brood is how many young a mother of three leaves, and mana what her removal brings: for
  // armageddon half of her 10.
  const struct {
    const char* name;
    void (Enemy::*remove)();
    bool spares_the_immune;
    std::size_t brood;
    float mana;
  } cases[] = {
      {"destroy", &Enemy::Unit_Destroy, false, 3, 0},
      {"simple", &Enemy::Unit_Destroy_Simple, true, 0, 0},
      {"all", &Enemy::Unit_Destroy_Simple_All, false, 0, 0},
      {"armageddon", &Enemy::Unit_Destroy_Armageddon, true, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enemy& immune = Spawn(kBastion, {.mana = 10, .traits = {Trait::SurvivesClears}});
    DB::AllyUnitGlobal_ManaStock = 0;
    (immune.*c.remove)();
    EXPECT_EQ(immune.Unit_IsLive, c.spares_the_immune);

    // Counted anew each time, as spared enemies and the brood of earlier cases are still on the
    // list.
    const std::size_t others = Battle::List_BattleUnitEnemy.size();
    // Removed twice, so that a second brood or payment would show.
    Enemy& mother = Spawn(kBroodmother, {.mana = 10}, kAway, 3);
    (mother.*c.remove)();
    (mother.*c.remove)();
    EXPECT_EQ(Battle::List_BattleUnitEnemy.size(), others + c.brood);
    EXPECT_EQ(DB::AllyUnitGlobal_ManaStock, c.mana);
    EXPECT_EQ(DB::Game_DeathMonsterNum, 0);
  }
}

TEST_F(EnemyTest, ABroodIsUntouchableAtFirst) {
  // The two young must be on the list at once, though their colliders come on only between 0.29
  // and 0.34 seconds later.
  Kill(Spawn(kBroodmother, {}, kAway, 2));
  ASSERT_EQ(Battle::List_BattleUnitEnemy.size(), 2u);
  const Enemy& minion = *Battle::List_Transform_ObjEGUnit[Battle::List_BattleUnitEnemy[0]]->Get<Enemy>();
  EXPECT_EQ(minion.UnitID, kHusk);
  Run(0.29f);
  EXPECT_FALSE(minion.BoxCollider_ObjUnit->enabled());
  Run(0.05f);
  EXPECT_TRUE(minion.BoxCollider_ObjUnit->enabled());
}

TEST_F(EnemyTest, TheTimedRemovalFadesAboutHalfAndNoSpecial) {
  // Asked a hundred times in the loop, so a special that went even now and then would hardly
  // survive it.
  Enemy& special = Spawn(kColossus, {.traits = {Trait::SpecialPool}}, -kAway);
  for (int i = 0; i < 100; ++i) {
    Spawn(kMite, {}).Unit_Destroy_DeathTime();
    special.Unit_Destroy_DeathTime();
  }
  EXPECT_TRUE(special.Unit_IsLive);
  // The list of the living includes the special, hence the 1. The pool counts below leave it out:
  // all 100 mites are in use until the fading ends, then only those spared.
  const int spared = static_cast<int>(Battle::List_BattleUnitEnemy.size()) - 1;
  EXPECT_NEAR(spared, 50, 20);
  Run(0.85f);
  EXPECT_EQ(InUse(Battle::List_BattleUnitEnemy_Empty), 100);
  Run(0.07f);
  EXPECT_EQ(InUse(Battle::List_BattleUnitEnemy_Empty), spared);
  EXPECT_EQ(DB::Game_DeathMonsterNum, 0);
}

TEST_F(EnemyTest, OnlyLesserEnemiesThatAreNoBombersDetonate) {
  const Pool& blasts = Battle::List_ExplosionAlly_Empty;
  // With no chance of its own and a plain kill, the deadly bomb alone sets nothing off.
  Mage::UnitApply_DetonateDeadRan = 0;
  DB::AllyUnitVar_DeadlyBombON = 1;
  Kill(Spawn(kHusk, {}));
  EXPECT_EQ(InUse(blasts), 0);

  // A sure thing only together with the deadly bomb's own hundred.
  Mage::UnitApply_DetonateDeadRan = 1;
  Mage::UnitApply_DetonateDeadDamage = 77;
  // The deadly hit adds its hundred to the chance of 1, and 101 beats any draw from 1 to 100. What
  // stays quiet here does so by its kind, not by luck.
  const Hit deadly{.death_chance = 100};
  Spawn(kCinderMonk, {.traits = {Trait::Bomber}}).Unit_Damage(deadly);
  Spawn(kRavager, {}).Unit_Damage(deadly);
  EXPECT_EQ(InUse(blasts), 0);
  EXPECT_EQ(InUse(Battle::List_ExplosionEnemy_Empty), 1);

  // Placed only now, so its loss of exactly 77 comes from the husk's detonation alone.
  const Enemy& neighbour = Spawn(kShade, {});
  Spawn(kHusk, {}).Unit_Damage(deadly);
  Run(0.3f);
  EXPECT_EQ(neighbour.UnitApply_HpMax - neighbour.Unit_Hp, 77);
}

// The chance must beat the draw of 1 to 100: a chance of 1 never does, one of 100 all but one time in a hundred.
TEST_F(EnemyTest, ACorpseDetonatesOnlyWhenItsChanceBeatsTheDraw) {
  // Without a body each mite goes straight back to the pool, so a hundred can die within one
  // frame.
  Define(kMite, {.traits = {Trait::NoDeathFrames}});
  const Pool& blasts = Battle::List_ExplosionAlly_Empty;
  Mage::UnitApply_DetonateDeadDamage = 0;
  // A chance of 100 beats the draws 1 to 99, so about 990 of 1000 are expected. The upper bound of
  // 999 demands at least one miss.
  for (const auto& [chance, least, most] : {std::tuple{1.0f, 0, 0}, {100.0f, 970, 999}}) {
    Mage::UnitApply_DetonateDeadRan = chance;
    int detonations = 0;
    for (int batch = 0; batch < 10; ++batch) {
      // Counted before time runs on, because the blasts return to their pool during the second
      // that follows.
      const int before = InUse(blasts);
      for (int i = 0; i < 100; ++i) Kill(*Find<Battle>().PlaceEnemy(kMite, MageAt() + kAway, 0)->Get<Enemy>());
      detonations += InUse(blasts) - before;
      Run(1);
    }
    EXPECT_GE(detonations, least) << chance;
    EXPECT_LE(detonations, most) << chance;
  }
}

TEST_F(EnemyTest, ABomberBlowsUpWhenItDiesButNotWhenItIsClearedAway) {
  const struct {
    const char* name;
    void (*end)(Enemy&);
    int blasts;
  } cases[] = {
      {"killed", [](Enemy& e) { Kill(e); }, 1},
      {"destroyed", [](Enemy& e) { e.Unit_Destroy(); }, 1},
      {"cleared", [](Enemy& e) { e.Unit_Destroy_Simple(); }, 0},
      {"all cleared", [](Enemy& e) { e.Unit_Destroy_Simple_All(); }, 0},
      {"armageddon", [](Enemy& e) { e.Unit_Destroy_Armageddon(); }, 0},
  };
  for (const auto& [name, end, blasts] : cases) {
    Enemy& bomber = Spawn(kCinderMonk, {.traits = {Trait::Bomber}});
    end(bomber);
    EXPECT_EQ(InUse(Battle::List_ExplosionEnemy_Empty), blasts) << name;
    EXPECT_TRUE(IsPooled(bomber)) << name;  // a blast or a clear leaves no body
    // Lets the blast end, so that the next case counts from zero.
    Run(0.8f);
  }
}

TEST_F(EnemyTest, DyingWithEveryEffectPoolEmptyLosesNoEnemy) {
  for (Pool* pool :
       {&Battle::List_BulletHit_Empty, &Battle::List_ExplosionAlly_Empty, &Battle::List_ExplosionEnemy_Empty}) {
    while (!pool->empty()) pool->Take();
  }
  // 200 beats any draw, so the shade's death is bound to ask for a detonation.
  Mage::UnitApply_DetonateDeadRan = 200;
  Spawn(kShade, {}).Unit_Damage({.death_chance = 100});
  Spawn(kCinderMonk, {.traits = {Trait::Bomber}}, {});
  Run(0.6f);
  EXPECT_EQ(InUse(Battle::List_BattleUnitEnemy_Empty), 0);
}

TEST_F(EnemyTest, NothingOfOneLifeIsLeftInTheNext) {
  Enemy& wisp = Spawn(kGlassWisp, {.traits = {Trait::WoundedLook, Trait::NoDeathFrames}});
  // Loads the object with things that could leak: an attack under way, the wounded look, a freeze
  // and, once it is dead, a stun.
  wisp.Unit_Attack();
  wisp.Unit_Damage({.damage = kNoLimit, .freeze_time = 9});
  // A clear and the spring catch it on its way out.
  wisp.Unit_Destroy_Simple_All();
  wisp.Status_Stun(0.1f);

  // Makes the shade reuse the wisp's object; with any other the checks below would prove nothing.
  BringToFront(Battle::List_BattleUnitEnemy_Empty, wisp.object());
  Enemy& shade = Spawn(kShade, {});
  EXPECT_EQ(shade.Motion_Unit->shader, Shader::SpritesDefault);
  EXPECT_EQ(shade.Motion_Unit->color, White());
  EXPECT_FALSE(shade.IsFreeze || shade.IsStun);
  const float lost = LifeLost();
  // An attack delay left over from the wisp would keep this strike from landing.
  shade.Unit_Attack();
  EXPECT_GT(LifeLost(), lost);

  shade.Unit_Damage({});
  Run(0.2f);
  EXPECT_EQ(shade.Motion_Unit->color, White());
  Kill(shade);
  // The wisp and the shade, once each: the clear after the wisp's death added nothing.
  EXPECT_EQ(DB::Game_DeathMonsterNum, 2);
}

}  // namespace
}  // namespace spelltide
