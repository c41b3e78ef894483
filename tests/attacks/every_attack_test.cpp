// Every attack the mage can cast, from his hand to its pool.
#include "attacks/range.h"

namespace spelltide {
namespace {

using enum BulletId;
using P = BattlePools;

// What an attack does to a single enemy that it cannot miss. Hits and damage are kept apart
// because one does not follow from the other: `Flare` lands two hits, for 1000 and 2000, and
// `GhostBlast` a single one for 30 times the spell's damage.
struct Case {
  BulletId id;
  Pool* pool;
  int hits;
  float damage;     // in all, when a spell hits for 1000 and burning ground for 100
  int at_most = 0;  // for those that by chance hit more often, for 1000 each time
};

// clang-format off
const Case kCases[] = {
    {MagicBullet,    &P::List_BulletAlly_Empty,              1,  1000},
    {FireBullet,     &P::List_BulletAlly_Empty,              1,  1000},
    {Transcendence,  &P::List_BulletAlly_Empty,              1,  1000},
    {Bomb,           &P::List_BulletAlly_Empty,              1,  1000},
    {GreatBomb,      &P::List_BulletAlly_Empty,              3,  3000},
    {Pyroblast,      &P::List_BulletAlly_Empty,              1,  1000},
    {Constellation,  &P::List_BulletConstellationAlly_Empty, 1,  1000},
    {Electric,       &P::List_BulletElectric_Empty,          1,  1000},
    {MagicBlade,     &P::List_BulletElectric_Empty,          1,  1000},
    {ChainLightning, &P::List_BulletElectric_Empty,          2,  2000, 5},
    {Tsunami,        &P::List_BulletTsunami_Empty,           1,  1000},
    {GreatWave,      &P::List_BulletTsunami_Empty,           1,  1000},
    {FrostWave,      &P::List_BulletTsunami_Empty,           1,  1000},
    {Incinerate,     &P::List_Incinerate_Empty,              1,  1000},
    {Inferno,        &P::List_Incinerate_Empty,              1,  1000},
    {EnergyBullet,   &P::List_EnergyBullet_Empty,            1,  1000},
    {Flare,          &P::List_EnergyBullet_Empty,            2,  1000 + 2000},
    {PlasmaBall,     &P::List_EnergyBullet_Empty,            2,  2000, 4},
    {Spirit,         &P::List_SpiritBullet_Empty,            1,  1000},
    {SpiritBarrage,  &P::List_SpiritBullet_Empty,            1,  1000},
    {Familiar,       &P::List_SpiritBullet_Empty,            1,  1000},
    {Thunder,        &P::List_ExplosionAlly_Thunder_Empty,   1,  1000},
    {ChainThunder,   &P::List_ExplosionAlly_Thunder_Empty,   1,  1000, 3},
    {OrbitalStrike,  &P::List_ExplosionAlly_Thunder_Empty,   3,  3000},
    {GreatThunder,   &P::List_ExplosionAlly_Thunder_Empty,   1,  1000},
    {Meteor,         &P::List_ExplosionAlly_Meteor_Empty,    4,  1000 + 3 * 100},
    {MeteorShower,   &P::List_ExplosionAlly_Meteor_Empty,    20, 5 * (1000 + 3 * 100)},
    {GreatMeteor,    &P::List_ExplosionAlly_Meteor_Empty,    4,  1000 + 3 * 100},
    {Lava,           &P::List_MeteorLand_Empty,              2,  2 * 100},
    {Blizzard,       &P::List_ExplosionAlly_Blizzard_Empty,  1,  1000},
    {Hailstorm,      &P::List_ExplosionAlly_Blizzard_Empty,  1,  1000},
    {Blaze,          &P::List_ExplosionAlly_Blizzard_Empty,  3,  990 + 832 + 574},
    {GhostBlast,     &P::List_ExplosionAlly_Ghost_Empty,     1,  30 * 1000},
    {IceNova,        &P::List_IceNova_Empty,                 1,  1000},
    {RippleNova,     &P::List_IceNova_Empty,                 1,  1000},
    {ShockNova,      &P::List_IceNova_Empty,                 1,  1000},
    {DestroyField,   &P::List_DestroyField_Empty,            4,  4000},
    {HeatBeam,       &P::List_BulletHeatBeam_Empty,          6,  6000},
    {Emp,            &P::List_BulletHeatBeam_Empty,          6,  6000},
    {TwinBeam,       &P::List_BulletHeatBeam_Empty,          12, 12000},
    {Tornado,        &P::List_Tornado_Empty,                 3,  3000},
    {VoidTornado,    &P::List_Tornado_Empty,                 3,  1000 + 950 + 857},
    {BallLightning,  &P::List_Tornado_Empty,                 14, 8 * 1000 + 6 * 1000},  // itself, and its sparks
};
// clang-format on

class EveryAttack : public RangeTest {
 protected:
  // Fixes the values on which the table's counts depend, after the range has set up its own.
  // Without piercing, a bolt is spent on one enemy. The times decide how often a lasting attack
  // strikes: a tornado of 1 s with a delay of 0.45 s has room for the 3 hits listed.
  void SetUp() override {
    RangeTest::SetUp();
    mage->UnitApply_IceNovaDeathAttackRan = 0;
    mage->UnitApply_MagicBulletPierceNum = 0;
    mage->UnitApply_BombPierceNum = 0;
    mage->UnitApply_EnergyBulletTime = 20;  // 0.36 to 0.96 s
    mage->UnitApply_HeatBeamTime = 0.027f;  // 1.08 s
    mage->UnitApply_MeteorLandTime = 1;
    mage->UnitApply_IceNovaTime = 0.5f;
    mage->UnitApply_DestroyFieldArea = mage->UnitApply_FireBulletArea_A = 1;
    mage->UnitApply_TornadoTime = 1;
    mage->UnitApply_TornadoADelay = 0.45f;
  }

  // Gives the spells one common damage, so a single table serves them all, and the burning ground
  // a tenth of it: at 1000 a `Meteor` with its three burns comes to 1000 + 3 * 100 = 1300.
  void SetDamage(float damage) {
    mage->UnitApply_MagicBulletDamage = mage->UnitApply_BombDamage = mage->UnitApply_ElectricDamage = damage;
    mage->UnitApply_TsunamiDamage = mage->UnitApply_IncinerateDamage = mage->UnitApply_EnergyBulletDamage = damage;
    mage->UnitApply_SpiritDamage = mage->UnitApply_ThunderDamage = mage->UnitApply_MeteorDamage = damage;
    mage->UnitApply_BlizzardDamage = mage->UnitApply_IceNovaDamage = mage->UnitApply_DestroyFieldDamage = damage;
    mage->UnitApply_HeatBeamDamage = mage->UnitApply_TornadoDamage = mage->UnitApply_Attack = damage;
    mage->UnitApply_MeteorLandDamage = damage / 10;
  }
};

// The parameter is the number of the enemy's unit, so the whole table is run through once for each
// kind.
class EveryAttackOnKind : public EveryAttack, public ::testing::WithParamInterface<int> {};

// Casts each attack twice. The first cast, without damage, counts hits: a meteor's 4 take 9 each,
// and 36 / 9 is 4. The second adds up the damage at full strength. Where the hits are fixed the
// two bounds coincide and the figure must match exactly; `ChainLightning`, with 2 to 5 hits, may
// bring from 2000 to 2000 + 3 * 1000.
TEST_P(EveryAttackOnKind, HitsAsOftenAndAsHardAsItShouldThenGoesHome) {
  constexpr float kLeastHit = 9;  // what a hit without damage takes, which lets the hits be counted
  C_Battle_EnemyUnit& enemy = TargetEverywhere(GetParam());
  for (const Case& attack : kCases) {
    SCOPED_TRACE(Number(attack.id));
    // `Move` shifts by an offset, so the negated position brings the enemy back to the origin.
    enemy.object().Move(-enemy.object().position.xy());  // a thaw sets it moving again
    const int most = std::max(attack.hits, attack.at_most);

    SetDamage(0);
    Cast(attack.id);
    EXPECT_GT(InUse(*attack.pool), 0);
    // A fatal failure inside a helper ends just the helper. The wrapper ends the test as well, so
    // that an attack still out cannot add its hits to the next count.
    ASSERT_NO_FATAL_FAILURE(RunOut());
    const float hits = Wounds(enemy) / kLeastHit;
    EXPECT_GE(hits, attack.hits);
    EXPECT_LE(hits, most);

    SetDamage(1000);
    Cast(attack.id);
    ASSERT_NO_FATAL_FAILURE(RunOut());
    const float damage = Wounds(enemy);
    EXPECT_GE(damage, attack.damage);
    EXPECT_LE(damage, attack.damage + 1000 * (most - attack.hits));
  }
}

// The walker, and the two fliers whose boxes lie deeper.
INSTANTIATE_TEST_SUITE_P(Units, EveryAttackOnKind, ::testing::Values(12, 17, 18), ::testing::PrintToStringParamName());

TEST_F(EveryAttack, AllAtOnceRunThePoolsDryWithoutLosingAnObject) {
  SetDamage(0);
  for (int i = 0; i < 12; ++i) Target(Direction(30 * i) * (1 + i % 3));
  std::set<Pool*> ran_dry;
  for (int frame = 0; frame < 60; ++frame) {
    // Eight casts 45 degrees apart go once round the mage, and each frame turns them by 47 more.
    // Over 60 frames each attack is cast 480 times, faster than the pools get their objects back.
    for (int volley = 0; volley < 8; ++volley) {
      for (const Case& attack : kCases) Cast(attack.id, Direction(frame * 47 + volley * 45) * 3);
    }
    for (Pool* pool : kAttackPools) {
      // Looked at after the volleys and before the frame, which may bring objects home and fill a
      // pool again.
      if (pool->empty()) ran_dry.insert(pool);
    }
    mage->IceNovaAreaNum = 0;
    RunFrames(1);
  }
  for (const Case& attack : kCases) EXPECT_TRUE(ran_dry.contains(attack.pool)) << Number(attack.id);
  // No case names these two pools; the blasts and smoke that other attacks let off have to empty
  // them.
  EXPECT_TRUE(ran_dry.contains(&P::List_ExplosionAlly_Empty));
  EXPECT_TRUE(ran_dry.contains(&P::List_BulletSmoke_Empty));
  // Having run dry, the pools must still get back all that they gave out.
  RunOut();
}

TEST_F(EveryAttack, AMageWhoKnowsEverySpellAndCombinationLosesNoObjectEither) {
  constexpr int kLastSpell = 34, kLastCombination = 76, kBastion = 21;  // which outlasts Armageddon
  std::vector<Object*> targets;
  for (int i = 0; i < 12; ++i) targets.push_back(&Target(Direction(30 * i) * (2 + i % 3), kBastion).object());
  Do("invincible on");
  const auto run = [&](int seconds) {
    for (int i = 0; i < seconds * 4; ++i) {
      // Called for its side effect: reading clears the wounds, here four times a second, and the
      // figure is dropped.
      for (Object* target : targets) Wounds(*target->Get<C_Battle_EnemyUnit>());
      Run(0.25f);
    }
  };
  for (int spell = row::kMagicBullet; spell <= kLastSpell; ++spell) {
    for (int level = 0; level < 7; ++level) Do("learn " + std::to_string(spell));
  }
  // The plain spells get five seconds to themselves, so that their attacks are out when the first
  // combination takes over.
  run(5);
  // One by one, so that each takes over while its base form's attacks are still out.
  for (int combination = row::kFirstCombination; combination <= kLastCombination; ++combination) {
    Do("learn " + std::to_string(combination));
    run(1);
  }
  // Attacks must still be out at this point, or the wait below would prove little.
  EXPECT_GT(InUse(P::List_Tornado_Empty), 0);

  // New casts would keep the pools from filling, so the mage is stopped first. With the boxes off,
  // what is still out finds no one to hit and sets off nothing further by hitting.
  mage->StopAll();
  for (Object* target : targets) target->Get<BoxCollider>()->SetEnabled(false);
  RunOut();
}

}  // namespace
}  // namespace spelltide
