#include "player/mage_test.h"

namespace spelltide {
namespace {

class CompanionTest : public MageTest {
 protected:
  std::vector<Vec2> PlacesOf(const auto& family) {
    std::vector<Vec2> places;
    for (const Object* member : family) {
      if (member->live()) places.push_back(member->position.xy());
    }
    return places;
  }

  float HitsOn(const C_Battle_EnemyUnit& enemy) {
    return Round((kDummyLife - enemy.Unit_Hp) / (mage().UnitApply_SatelliteDamage * enemy.UnitApply_HitDamageRatio));
  }
};

TEST_F(CompanionTest, SpiritsReformAsTheirNumberChanges) {
  Give({{"Spirit_P", 1}, {"SpiritNum", 5}});
  const std::vector<Vec2> five{{-0.38f, 0.075f}, {0.38f, 0.075f}, {-0.24f, 0.343f}, {0.24f, 0.343f}, {0, 0.55f}};
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSpirit), five);
  Give({{"SpiritNum", 9}});
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSpirit), five);
  Give({{"SpiritNum", 2}});
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSpirit), (std::vector{five[0], five[1]}));

  Give({{"Spirit_P", 0}});
  Dummy({2, 0});
  EXPECT_TRUE(PlacesOf(mage().Obj_UnitSpirit).empty());
  EXPECT_TRUE(Watch(BattlePools::List_SpiritBullet_Empty, 1.5f).empty());
}

TEST_F(CompanionTest, TwinRingsTurnAgainstEachOther) {
  Give({{"Satellite_P", 1}, {"SatelliteNum", 3}}, {Combination::TwinRings});
  const std::vector<Vec2> places = PlacesOf(mage().Obj_UnitSatellite);
  ASSERT_EQ(places.size(), 6u);
  EXPECT_LT(Length(places[1] - Vec2{1.35f, 2.338f}), 0.001f);
  EXPECT_LT(Length(places[5] - Vec2{0.8f, -1.385f}), 0.001f);
  Run(1);
  EXPECT_NEAR(mage().Obj_UnitSatelliteMid->rotation(), -92.16f, 3);
  EXPECT_FLOAT_EQ(mage().Obj_UnitSatelliteMidBack->rotation(), -mage().Obj_UnitSatelliteMid->rotation());
}

TEST_F(CompanionTest, ASatelliteHitsOnceAPassWhetherDirectlyOrByItsBlast) {
  constexpr float kOrbitSeconds = 125 * 0.031f;
  const auto& enemy = Dummy({0, 2.25f});
  Give({{"Satellite_P", 1}, {"SatelliteNum", 1}});
  EXPECT_TRUE(Watch(BattlePools::List_ExplosionAlly_Empty, kOrbitSeconds).empty());
  EXPECT_EQ(HitsOn(enemy), 1);
  Give({{"SatelliteExplosionAreaNum", 50}});
  EXPECT_EQ(Watch(BattlePools::List_ExplosionAlly_Empty, kOrbitSeconds).size(), 1u);
  EXPECT_EQ(HitsOn(enemy), 2);
}

// As in a continued battle, where the satellites and their combination arrive in one rebuild.
TEST_F(CompanionTest, TheSunKeepsBurningWhatStaysInsideIt) {
  const auto& enemy = Dummy({-2.9f, 0});
  Give({{"Satellite_P", 1}, {"SatelliteNum", 4}, {"SatelliteSpeedRatioD", 100000}}, {Combination::NuclearFusion});
  EXPECT_EQ(PlacesOf(mage().Obj_UnitSatellite).size(), 1u);
  Run(1.1f);
  EXPECT_EQ(HitsOn(enemy), 5);
}

}  // namespace
}  // namespace spelltide
