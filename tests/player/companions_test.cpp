/*
 * Checks where the mage's spirits and satellites stand and how often the satellites hit. The tests
 * set a count through Give, which rebuilds the mage, and then compare the places of the live
 * members, in order, with tables of expected formations. The later tests let time run to check the
 * turning of the rings and to count hits on a dummy, worked out from the life it has lost.
 */
#include "player/mage_test.h"

namespace spelltide {
namespace {

class CompanionTest : public MageTest {
 protected:
  // Hidden members are left out, so the size of the result is the number shown. The order is that
  // of the family, which the tables below rely on.
  std::vector<Vec2> PlacesOf(const auto& family) {
    std::vector<Vec2> places;
    for (const Object* member : family) {
      if (member->live()) places.push_back(member->position.xy());
    }
    return places;
  }

  // Counts all hits since the dummy was placed, as its life is never refilled here. Rounding takes
  // up the error of subtracting from a float as large as four million.
  float HitsOn(const C_Battle_EnemyUnit& enemy) {
    return Round((kDummyLife - enemy.Unit_Hp) / (mage().UnitApply_SatelliteDamage * enemy.UnitApply_HitDamageRatio));
  }
};

TEST_F(CompanionTest, SpiritsReformAsTheirNumberChanges) {
  Give({{"Spirit_P", 1}, {"SpiritNum", 5}});
  const std::vector<Vec2> five{{-0.38f, 0.075f}, {0.38f, 0.075f}, {-0.24f, 0.343f}, {0.24f, 0.343f}, {0, 0.55f}};
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSpirit), five);
  // Nine has no formation, so the rebuild leaves the five as they stand.
  Give({{"SpiritNum", 9}});
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSpirit), five);
  // A smaller count must hide the members it no longer needs: only the first two places remain.
  Give({{"SpiritNum", 2}});
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSpirit), (std::vector{five[0], five[1]}));

  Give({{"Spirit_P", 0}});
  Dummy({2, 0});
  EXPECT_TRUE(PlacesOf(mage().Obj_UnitSpirit).empty());
  EXPECT_TRUE(Watch(BattlePools::List_SpiritBullet_Empty, 1.5f).empty());
}

// Each count has its own places, member by member.
TEST_F(CompanionTest, EveryCountTakesItsFormation) {
  using Places = std::vector<Vec2>;
  const auto expect_places = [](const Places& actual, const Places& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_LT(Length(actual[i] - expected[i]), 0.01f) << what << ", member " << i + 1;
    }
  };

  const Places spirits[] = {
      {{0, 0.55f}},
      {{-0.38f, 0.075f}, {0.38f, 0.075f}},
      {{-0.38f, 0.075f}, {0.38f, 0.075f}, {0, 0.55f}},
      {{-0.38f, 0.075f}, {0.38f, 0.075f}, {-0.3f, 0.34f}, {0.3f, 0.34f}},
      {{-0.38f, 0.075f}, {0.38f, 0.075f}, {-0.24f, 0.343f}, {0.24f, 0.343f}, {0, 0.55f}},
      {{-0.38f, 0.075f}, {0.38f, 0.075f}, {-0.24f, 0.343f}, {0.24f, 0.343f}, {-0.125f, 0.55f}, {0.125f, 0.55f}},
      {{-0.3f, -0.19f},
       {0.3f, -0.19f},
       {-0.38f, 0.075f},
       {0.38f, 0.075f},
       {-0.24f, 0.343f},
       {0.24f, 0.343f},
       {0, 0.55f}},
      {{-0.3f, -0.19f},
       {0.3f, -0.19f},
       {-0.38f, 0.075f},
       {0.38f, 0.075f},
       {-0.3f, 0.34f},
       {0.3f, 0.34f},
       {-0.125f, 0.55f},
       {0.125f, 0.55f}},
  };
  Give({{"Spirit_P", 1}});
  // The counts go up on the same mage without a restart, so each formation must also replace the
  // one before it correctly.
  for (int n = 1; n <= 8; ++n) {
    Give({{"SpiritNum", static_cast<float>(n)}});
    expect_places(PlacesOf(mage().Obj_UnitSpirit), spirits[n - 1], std::to_string(n) + " spirits");
  }

  // Places on a circle of radius 2.25, the first at the left in each row. The order is not the
  // same in all of them: three members go clockwise, while four go left, right, bottom, top.
  const Places ring[] = {
      {{-2.25f, 0}},
      {{-2.25f, 0}, {2.25f, 0}},
      {{-2.25f, 0}, {1.125f, 1.95f}, {1.125f, -1.95f}},
      {{-2.25f, 0}, {2.25f, 0}, {0, -2.25f}, {0, 2.25f}},
      {{-2.25f, 0}, {-0.69f, 2.14f}, {1.82f, 1.32f}, {1.82f, -1.32f}, {-0.69f, -2.14f}},
      {{-2.25f, 0}, {-1.125f, 1.95f}, {1.125f, 1.95f}, {2.25f, 0}, {1.125f, -1.95f}, {-1.125f, -1.95f}},
      {{-2.25f, 0},
       {-1.402f, 1.759f},
       {0.5f, 2.193f},
       {2.027f, 0.976f},
       {2.027f, -0.976f},
       {0.5f, -2.193f},
       {-1.402f, -1.759f}},
  };
  Give({{"Satellite_P", 1}});
  for (int n = 1; n <= 7; ++n) {
    Give({{"SatelliteNum", static_cast<float>(n)}});
    expect_places(PlacesOf(mage().Obj_UnitSatellite), ring[n - 1], std::to_string(n) + " satellites");
  }

  // Two rings: the outer one is the inner one shrunk, member by member.
  DB::List_AllyAbilityLearn.push_back(static_cast<int>(Combination::TwinRings));
  for (int n = 1; n <= 7; ++n) {
    Give({{"SatelliteNum", static_cast<float>(n)}});
    Places both;
    // Both rings are scaled from the single ring, all outer members first: (-2.25, 0) becomes
    // (-2.7, 0) in the outer and (-1.6, 0) in the inner one.
    for (const Vec2 place : ring[n - 1]) both.push_back(place * (2.7f / 2.25f));
    for (const Vec2 place : ring[n - 1]) both.push_back(place * (1.6f / 2.25f));
    expect_places(PlacesOf(mage().Obj_UnitSatellite), both, std::to_string(n) + " satellites in two rings");
  }
}

TEST_F(CompanionTest, ACountWithNoFormationChangesNothingAndAnEmptySunStillShows) {
  Give({{"Satellite_P", 1}, {"SatelliteNum", 3}});
  const std::vector<Vec2> three = PlacesOf(mage().Obj_UnitSatellite);
  Give({{"SatelliteNum", 8}});
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSatellite), three);

  // With no satellites to merge the sun is still switched on, but its scale is zero.
  Give({{"SatelliteNum", 0}}, {Combination::NuclearFusion});
  const Object& sun = *mage().Obj_UnitSatellite[1];
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSatellite).size(), 1u);
  EXPECT_TRUE(sun.live());
  EXPECT_EQ(sun.scale.x, 0);
}

TEST_F(CompanionTest, TwinRingsTurnAgainstEachOther) {
  Give({{"Satellite_P", 1}, {"SatelliteNum", 3}}, {Combination::TwinRings});
  const std::vector<Vec2> places = PlacesOf(mage().Obj_UnitSatellite);
  ASSERT_EQ(places.size(), 6u);
  // The second outer member is (1.125, 1.95) times 1.2. Index 5 is the third inner one, (1.125,
  // -1.95) times 1.6 / 2.25.
  EXPECT_LT(Length(places[1] - Vec2{1.35f, 2.338f}), 0.001f);
  EXPECT_LT(Length(places[5] - Vec2{0.8f, -1.385f}), 0.001f);
  Run(1);
  // An orbit of 125 steps of 0.031 s turns 2.88 degrees a step, and 32 steps fit into one second,
  // which makes 92.16. The tolerance is just over one step.
  EXPECT_NEAR(mage().Obj_UnitSatelliteMid->rotation(), -92.16f, 3);
  EXPECT_FLOAT_EQ(mage().Obj_UnitSatelliteMidBack->rotation(), -mage().Obj_UnitSatelliteMid->rotation());
}

TEST_F(CompanionTest, ASatelliteHitsOnceAPassWhetherDirectlyOrByItsBlast) {
  constexpr float kOrbitSeconds = 125 * 0.031f;
  // Stands on the orbit itself, a quarter turn from where the satellite starts, so one orbit
  // brings exactly one pass.
  const auto& enemy = Dummy({0, 2.25f});
  Give({{"Satellite_P", 1}, {"SatelliteNum", 1}});
  EXPECT_TRUE(Watch(BattlePools::List_ExplosionAlly_Empty, kOrbitSeconds).empty());
  EXPECT_EQ(HitsOn(enemy), 1);
  Give({{"SatelliteExplosionAreaNum", 50}});
  EXPECT_EQ(Watch(BattlePools::List_ExplosionAlly_Empty, kOrbitSeconds).size(), 1u);
  // The count runs on from the first orbit: the second adds one hit, not one for the touch and
  // another for the blast.
  EXPECT_EQ(HitsOn(enemy), 2);
}

// As in a continued battle, where the satellites and their combination arrive in one rebuild.
TEST_F(CompanionTest, TheSunKeepsBurningWhatStaysInsideIt) {
  const auto& enemy = Dummy({-2.9f, 0});
  Give({{"Satellite_P", 1}, {"SatelliteNum", 4}, {"SatelliteSpeedRatioD", 100000}}, {Combination::NuclearFusion});
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSatellite).size(), 1u);
  Run(1.1f);
  // A plain satellite hits once a pass. The sun has to hit again while the enemy stays within it,
  // five times in 1.1 s.
  EXPECT_EQ(HitsOn(enemy), 5);
}

}  // namespace
}  // namespace spelltide
