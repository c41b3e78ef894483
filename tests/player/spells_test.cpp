/*
 * Checks when, where and how often the mage's attacks appear, seen as objects leaving the battle's
 * pools. A table of rhythms drives one parameterized test: each row sets modifiers and
 * combinations, rebuilds the mage, places a target and compares the shots with an exact count and
 * the times of the first and last. Other tests cover targeting, gaining and losing spells, and
 * direct calls of Bullet_Create. The last one runs the spells together and then counts whether the
 * pools have their objects back.
 */
#include "player/aiming.h"
#include "player/mage_test.h"

namespace spelltide {
namespace {

using enum Combination;
using P = BattlePools;
using SpellTest = MageTest;

// Slack for the times, since Watch stamps a shot with the end of the frame in which it left the
// pool.
constexpr float kTwoFrames = 2 * Time::kFrame;

// A row gives the powers to set and what the pool should then show. MagicBullet, for example,
// expects three shots in 1.5 s, the first at 0.1 s and the last at 1.4 s, which is one about every
// 0.65 s.
struct Rhythm {
  const char* name;
  std::map<std::string, float> modifiers;
  std::vector<Combination> combinations;
  const Pool* pool;
  float seconds;  // watched
  int shots;
  float first, last;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName makes it part of the test's
// name, so row names must be unique and hold only letters, digits and underscores.
void PrintTo(const Rhythm& rhythm, std::ostream* out) { *out << rhythm.name; }

// The target appears just after the rebuild, so the spells that fire at once find it at their second search.
const Rhythm kRhythms[] = {
    {"MagicBullet", {{"MagicBullet_P", 0}}, {}, &P::List_BulletAlly_Empty, 1.5f, 3, 0.1f, 1.4f},
    {"Volleys",
     {{"MagicBullet_P", 0}, {"MagicBulletNum", 1}, {"MagicBulletShotNum", 2}},
     {},
     &P::List_BulletAlly_Empty,
     0.6f,
     6,
     0.1f,
     0.225f},
    {"AdditionalShot",
     {{"MagicBullet_P", 0}, {"MagicBulletAdditionalFireRan", 100}},
     {},
     &P::List_BulletAlly_Empty,
     0.6f,
     2,
     0.1f,
     0.14f},
    {"Bomb", {{"Bomb_P", 1}, {"BombNum", 2}}, {}, &P::List_BulletAlly_Empty, 1.3f, 6, 0.1f, 1.1f},
    {"Satan", {{"Bomb_P", 1}, {"SatanCondition", 2}}, {}, &P::List_BulletAlly_Empty, 2.4f, 23, 0.1f, 2.118f},
    {"Constellation",
     {{"Bomb_P", 1}, {"BombNum", 1}},
     {Constellation},
     &P::List_BulletConstellationAlly_Empty,
     2,
     4,
     0.75f,
     1.65f},
    {"Pyroblast", {{"Bomb_P", 1}, {"BombNum", 1}}, {Pyroblast}, &P::List_BulletAlly_Empty, 5, 24, 3.75f, 4.555f},
    {"Thunder", {{"Thunder_P", 1}, {"ThunderNum", 1}}, {}, &P::List_ExplosionAlly_Thunder_Empty, 3, 4, 1.4f, 2.8f},
    {"OrbitalStrike",
     {{"Thunder_P", 1}, {"ThunderNum", 2}},
     {OrbitalStrike},
     &P::List_ExplosionAlly_Thunder_Empty,
     3,
     3,
     1.4f,
     1.72f},
    {"Electric",
     {{"Electric_P", 1}, {"ElectricNumMin", 3}, {"ElectricAttackNum", 1}},
     {},
     &P::List_BulletElectric_Empty,
     3.7f,
     12,
     1.66f,
     3.57f},
    {"MagicBlade",
     {{"Electric_P", 1}, {"ElectricNumMin", 3}},
     {MagicBlade},
     &P::List_BulletElectric_Empty,
     3,
     4,
     1.66f,
     2.41f},
    {"EnergyBullet", {{"EnergyBullet_P", 1}}, {}, &P::List_EnergyBullet_Empty, 4, 4, 3, 3.21f},
    {"Flare", {{"EnergyBullet_P", 1}}, {Flare}, &P::List_EnergyBullet_Empty, 4, 4, 3, 3},
    {"Tornado", {{"Tornado_P", 1}, {"TornadoNum", 1}}, {}, &P::List_Tornado_Empty, 3, 2, 2.5f, 2.7f},
    {"VoidTornado", {{"Tornado_P", 1}}, {VoidTornado}, &P::List_Tornado_Empty, 3, 4, 1.25f, 2.5f},
    {"BeamRepeatsOnlyOnce",
     {{"HeatBeam_P", 1}, {"HeatBeamPSpeedResetRan", 100}},
     {},
     &P::List_BulletHeatBeam_Empty,
     10.1f,
     3,
     4.8f,
     9.93f},
    {"TwinBeam", {{"HeatBeam_P", 1}}, {TwinBeam}, &P::List_BulletHeatBeam_Empty, 5, 2, 4.8f, 4.8f},
    {"IceNova", {{"IceNova_P", 1}}, {}, &P::List_IceNova_Empty, 7, 1, 5.8f, 5.8f},
    {"RippleNova", {{"IceNova_P", 1}}, {RippleNova}, &P::List_IceNova_Empty, 8, 4, 5.8f, 6.79f},
    {"Incinerate", {{"Incinerate_P", 1}}, {}, &P::List_Incinerate_Empty, 6, 18, 4, 5.19f},
    {"MeteorShower",
     {{"Meteor_P", 1}, {"MeteorNum", 1}},
     {MeteorShower},
     &P::List_ExplosionAlly_Meteor_Empty,
     4,
     10,
     3.5f,
     3.75f},
    {"Lava", {{"Meteor_P", 1}}, {Lava}, &P::List_MeteorLand_Empty, 15, 2, 3.5f, 14.48f},
    {"Blaze", {{"Blizzard_P", 1}}, {Blaze}, &P::List_ExplosionAlly_Blizzard_Empty, 5, 28, 3, 4.404f},
    {"Spirits", {{"Spirit_P", 1}, {"SpiritNum", 3}}, {}, &P::List_SpiritBullet_Empty, 1.3f, 4, 0.1f, 1.24f},
    {"Familiar", {{"Spirit_P", 1}, {"SpiritNum", 1}}, {Familiar}, &P::List_SpiritBullet_Empty, 2, 20, 0.03f, 0.3f},
};

class RhythmTest : public MageTest, public ::testing::WithParamInterface<Rhythm> {};

TEST_P(RhythmTest, Holds) {
  const Rhythm& rhythm = GetParam();
  Give(rhythm.modifiers, rhythm.combinations);
  Give({});  // a second rebuild must start nothing twice
  Dummy({4, 0});
  const std::vector<Shot> shots = Watch(*rhythm.pool, rhythm.seconds);
  // Asserted, not just expected, because front and back below need at least one shot.
  ASSERT_EQ(std::ssize(shots), rhythm.shots);
  EXPECT_NEAR(shots.front().time, rhythm.first, kTwoFrames);
  EXPECT_NEAR(shots.back().time, rhythm.last, kTwoFrames);
}

INSTANTIATE_TEST_SUITE_P(Spells, RhythmTest, ::testing::ValuesIn(kRhythms), ::testing::PrintToStringParamName());

TEST_F(SpellTest, TheNearestEnemyIsTheFirstOfLeastMeasureWithinRange) {
  EXPECT_EQ(NearestEnemy(mage().object(), kAnyRange), nullptr);
  // About 3.9 away and out of range, while the next one, about 3.6 away, is within it, so the 15
  // is no plain distance.
  Dummy({3, 2.5f});
  EXPECT_EQ(NearestEnemy(mage().object(), 15), nullptr);
  const Object& first = Dummy({-2, 3}).object();
  Dummy({5, 0});
  EXPECT_EQ(NearestEnemy(mage().object(), 15), &first);
}

TEST_F(SpellTest, ASpellThatIsLostFallsSilent) {
  Dummy({3, 0});
  Give({{"Bomb_P", 1}});
  // This rebuild must stop what the first one started; otherwise a bomb would follow after about
  // 0.1 s.
  Give({{"Bomb_P", 0}});
  EXPECT_TRUE(Watch(P::List_BulletAlly_Empty, 2).empty());
}

// Fractional modifiers can leave a spell partly owned, which is neither having it nor losing it.
TEST_F(SpellTest, AShareOfASpellNeitherStartsNorStopsIt) {
  Dummy({3, 0});
  Give({{"Thunder_P", 0.5f}});
  // Three seconds are enough to tell, as a fully owned Thunder first strikes at 1.4 s.
  EXPECT_TRUE(Watch(P::List_ExplosionAlly_Thunder_Empty, 3).empty());
  Give({{"Thunder_P", 1}});
  Give({{"Thunder_P", 0.5f}});
  EXPECT_FALSE(Watch(P::List_ExplosionAlly_Thunder_Empty, 3).empty());
}

TEST_F(SpellTest, ThunderGoesRoundTheEnemiesUntilOneIsOutOfRange) {
  // Each call watches 1.45 s, just over the 1.4 s between volleys, and so catches one volley. The
  // second call covers 1.45 to 2.9 s and the volley at 2.8 s.
  const auto strikes = [&] {
    std::vector<float> places;
    for (const Shot& shot : Watch(P::List_ExplosionAlly_Thunder_Empty, 1.45f)) places.push_back(shot.place.x);
    return places;
  };
  Dummy({-6, 0});
  Dummy({3, 0});
  Give({{"Thunder_P", 1}, {"ThunderNum", 4}});
  // ThunderNum 4 makes five strikes, which begin with the nearest enemy and go round the two
  // again.
  EXPECT_EQ(strikes(), (std::vector<float>{3, -6, 3, -6, 3}));
  Dummy({9, 0});
  // The enemy at 9 is third in the round and out of range, which ends the volley there; it does
  // not start over at the nearest.
  EXPECT_EQ(strikes(), (std::vector<float>{3, -6}));
}

TEST_F(SpellTest, FlamesGoTheWayHeLastWalked) {
  Give({{"Incinerate_P", 1}});
  Do("stick -1 0");
  Run(0.2f);
  // The stick is let go before the flames come, so they must use the direction of his last walk.
  Do("stick 0 0");
  const auto& behind = Dummy(mage().object().position.xy() + Vec2{1.5f, 0});
  const auto& ahead = Dummy(mage().object().position.xy() + Vec2{-1.5f, 0});
  Run(5.5f);
  EXPECT_LT(ahead.Unit_Hp, kDummyLife);
  EXPECT_EQ(behind.Unit_Hp, kDummyLife);
}

TEST_F(SpellTest, WavesSweepWhereHeStoodWhenTheyWereHeard) {
  Give({{"Tsunami_P", 1}});
  const auto& left_behind = Dummy({0, -1});
  Run(9.6f);
  // He is moved 0.7 s before the waves appear, yet they must still hit the enemy near his old
  // place.
  mage().object().position.x = 8;
  const std::vector<Shot> waves = Watch(P::List_BulletTsunami_Empty, 4);
  ASSERT_EQ(waves.size(), 8u);
  EXPECT_NEAR(waves[0].time, 0.7f, kTwoFrames);
  EXPECT_LT(left_behind.Unit_Hp, kDummyLife);
}

TEST_F(SpellTest, DoppelgangersTakeOverTheMagicBullet) {
  Give({{"MagicBullet_P", 0}}, {Doppelganger});
  Dummy({0, 3});
  std::map<const Object*, int> shots_by;
  for (const Shot& shot : Watch(P::List_BulletAlly_Empty, 2)) {
    const std::array shooters{&mage().object(), mage().Obj_UnitDoppelganger[1], mage().Obj_UnitDoppelganger[2],
                              mage().Obj_UnitDoppelganger[3]};
    // Credits the shot to whichever of the four stands nearest to where it appeared. An entry
    // exists only for a shooter with a shot, so the size of the map is the number that fired.
    ++shots_by[std::ranges::min(
        shooters, {}, [&](const Object* shooter) { return Length(shooter->WorldPosition().xy() - shot.place.xy()); })];
  }
  EXPECT_EQ(shots_by.size(), 3u);
  EXPECT_FALSE(shots_by.contains(&mage().object()));
}

TEST_F(SpellTest, PandoraGivesEachOfItsThreeGifts) {
  Give({{"PandoraCoolTime", 10}});
  for (const Pool* pool : {&P::List_Tornado_Empty, &P::List_ExplosionAlly_Meteor_Empty, &P::List_BulletTsunami_Empty}) {
    EXPECT_FALSE(Watch(*pool, 20).empty());
  }
}

TEST_F(SpellTest, ChainLightningSoundsAtMostTenTimesASecond) {
  // Asking also empties the list, so each later count holds only what was played since.
  Do("sounds");
  mage().ChainLightning_Sound();
  Run(0.05f);
  // Comes 0.05 s after the first and is dropped; the third comes at 0.15 s and is heard.
  mage().ChainLightning_Sound();
  EXPECT_EQ(Do("sounds").size(), 1u);
  Run(0.1f);
  mage().ChainLightning_Sound();
  EXPECT_EQ(Do("sounds").size(), 1u);
}

TEST_F(SpellTest, EachKindOfAttackStartsInItsOwnPlace) {
  const struct {
    BulletId id;
    const Pool& pool;
    Vec3 place;
    Object* holder = nullptr;
  } cases[] = {
      {BulletId::Thunder, P::List_ExplosionAlly_Thunder_Empty, {2, 3, 10}},
      {BulletId::IceNova, P::List_IceNova_Empty, {7, -5, 50}},
      {BulletId::RippleNova, P::List_IceNova_Empty, {2, 3, 50}},
      {BulletId::GhostBlast, P::List_ExplosionAlly_Ghost_Empty, {7, -5, 9.999f}},
      {BulletId::HeatBeam, P::List_BulletHeatBeam_Empty, {}, mage().Obj_UnitHeatBeamMid},
      {BulletId::DestroyField, P::List_DestroyField_Empty, {}, mage().Obj_UnitDestroyFieldMid},
  };
  // Well away from the target at (2, 3), so each place tells which of the two it came from:
  // IceNova starts at the mage, RippleNova at the target. Attacks with a holder are placed
  // relative to it, hence their zeros.
  mage().object().position = {7, -5, kFieldDepth};
  for (const auto& c : cases) {
    // Taken before the call, because the first waiting object is the one that gets used;
    // afterwards index 0 means another.
    const Object& attack = c.pool[0];
    mage().Bullet_Create(mage().object(), c.id, {2, 3});
    EXPECT_EQ(attack.position, c.place) << Number(c.id);
    EXPECT_EQ(attack.parent(), c.holder ? c.holder : &scene().world()) << Number(c.id);
  }
}

TEST_F(SpellTest, WavesStartOnTheTargetAndRipplesCountThemselves) {
  const Object& wave = P::List_BulletTsunami_Empty[0];
  mage().Bullet_Create(mage().object(), BulletId::Tsunami, {2, 3});
  // From the target to (6.9, -5.25) is (4.9, -8.25), about 59 degrees below the x axis. The first
  // step and the wave's rotation must both agree with it.
  const Vec2 course = Vec2{6.9f, -5.25f} - Vec2{2, 3};
  const Vec2 set_out = wave.position.xy() - Vec2{2, 3};  // it has taken its first step
  EXPECT_EQ(wave.position.z, 50.01f);
  EXPECT_LT(Length(set_out), 0.5f);
  EXPECT_NEAR(AngleOf(set_out), AngleOf(course), 0.5f);
  EXPECT_NEAR(wave.rotation(), AngleOf(course), 1e-3f);

  mage().IceNovaAreaNum = 0;
  for (int i = 0; i < 4; ++i) mage().Bullet_Create(mage().object(), BulletId::RippleNova, {2, 3});
  EXPECT_EQ(mage().IceNovaAreaNum, 4);
}

TEST_F(SpellTest, NoIdAndNoEmptyPoolDoesHarm) {
  const auto attacks_shown = [&] { return std::ranges::count_if(scene().objects(), &Object::live); };
  const auto before = attacks_shown();
  for (const int id : {-1, 0, 5, 11, 24, 42, 61, 63}) mage().Bullet_Create(mage().object(), static_cast<BulletId>(id));
  EXPECT_EQ(attacks_shown(), before);

  const Pool& meteors = P::List_ExplosionAlly_Meteor_Empty;
  // One round more than the pool has members, so the last call finds it empty.
  for (std::size_t i = 0; i <= meteors.members().size(); ++i)
    mage().Bullet_Create(mage().object(), BulletId::MeteorShower);
  EXPECT_TRUE(meteors.empty());
  Run(4);
  EXPECT_EQ(meteors.size(), std::ssize(meteors.members()));
}

TEST_F(SpellTest, EverySpellAndCombinationAtOnceLosesNoObject) {
  const Modifiers arsenal{{"MagicCooltimeRatio", -80}, {"MagicCountRatio", 400}, {"SpiritNum", 8},
                          {"SatelliteNum", 7},         {"SatanCondition", 1},    {"PandoraCoolTime", 50}};
  for (const Effect& effect : kEffects) {
    // Written straight to the fields, so nothing takes effect until the rebuild in Give below.
    if (std::string_view(effect.name).ends_with("_P")) *effect.field = 1;
  }
  DB::AllyUnitVar_Armageddon_P = 0;  // it would set the spawners going
  for (int i = 0; i < 8; ++i) Dummy(Direction(45.0f * i) * 2.5f, 21);
  Give(arsenal);
  for (int row = static_cast<int>(SpiritBarrage); row <= static_cast<int>(MagicBlade); ++row) {
    for (const int slot : C_Battle_Manager::List_BattleUnitEnemy) {
      // The list holds slot numbers, not enemies. Life is refilled before each combination to a
      // hundred times a dummy's, so that the targets outlast the growing fire.
      C_Battle_Manager::List_Transform_ObjEGUnit[slot]->Get<C_Battle_EnemyUnit>()->Unit_Hp = kDummyLife * 100;
    }
    Run(0.4f);
    Give({}, {static_cast<Combination>(row)});
  }
  Run(2);

  mage().StopAll();
  // Gives attacks under way time to end and go back. An object that got lost would leave its pool
  // smaller than its list of members.
  Run(15);
  for (const Pool* pool : {&P::List_BulletAlly_Empty, &P::List_BulletConstellationAlly_Empty,
                           &P::List_BulletElectric_Empty, &P::List_BulletHeatBeam_Empty, &P::List_BulletTsunami_Empty,
                           &P::List_ExplosionAlly_Empty, &P::List_ExplosionAlly_Thunder_Empty,
                           &P::List_ExplosionAlly_Meteor_Empty, &P::List_ExplosionAlly_Blizzard_Empty,
                           &P::List_IceNova_Empty, &P::List_Tornado_Empty, &P::List_MeteorLand_Empty,
                           &P::List_Incinerate_Empty, &P::List_EnergyBullet_Empty, &P::List_SpiritBullet_Empty}) {
    EXPECT_EQ(pool->size(), std::ssize(pool->members())) << pool->members()[0]->name();
  }
}

}  // namespace
}  // namespace spelltide
