// Attacks that stay and hit again: burning ground, the flame zone and ball lightning.
#include "attacks/flame_zone.h"
#include "attacks/meteor_land.h"
#include "attacks/range.h"

namespace spelltide {
namespace {

class LastingAttacks : public RangeTest {
 protected:
  static void Kindle(int kind) {
    P::List_MeteorLand_Empty.Spawn<C_Battle_AllyMeteorLand>({0, 0, 50.02f})->Start_MeteorLand(100, 1, kind);
  }

  // Since this was last asked.
  int Hisses() {
    const nlohmann::json sounds = Do("sounds");
    return std::ranges::count(sounds, nlohmann::json{"Etc", 31});
  }

  C_Battle_AllyFlameZone& LightFlameZone(float period) {
    using Zone = C_Battle_AllyFlameZone;
    Zone::FlameZone_Attack = C_Battle_AllyUnit::UnitApply_FlameZoneDamage = 100;
    Zone::FlameZone_ADelay = period;
    Zone::FlameZone_AniDelay = 0.09f;
    Zone& zone = Find<Zone>();
    zone.object().SetScale(1);
    zone.object().SetActive(true);
    zone.Start_FlameZone();
    return zone;
  }
};

TEST_F(LastingAttacks, LavaWarmsUpHarmlesslyAndHissesOnceATickWhateverItsObjectWasBefore) {
  mage->UnitApply_MeteorLandTime = 1;
  const Drained all_but_one(P::List_MeteorLand_Empty, 1);
  C_Battle_EnemyUnit &centre = Target({}), &below = Target({0, -0.9f});
  Kindle(1);
  Run(1.5f);
  EXPECT_EQ(Wounds(centre), 0);
  EXPECT_EQ(Wounds(below), 300);
  EXPECT_EQ(Hisses(), 0);

  for (int use = 0; use < 2; ++use) {
    Kindle(C_Battle_AllyMeteorLand::kLava);
    Run(0.95f);
    EXPECT_EQ(Wounds(centre) + Wounds(below), 0);
    Run(1.2f);
    EXPECT_EQ(Wounds(centre) + Wounds(below), 400);
    EXPECT_EQ(Hisses(), 2);
  }
}

// A zone put away in the middle of its hiss, as the end of a battle does, hisses again when it is next used.
TEST_F(LastingAttacks, ALavaPutAwayWhileItHissesHissesAgainWhenItIsNextUsed) {
  mage->UnitApply_MeteorLandTime = 1;
  const Drained all_but_one(P::List_MeteorLand_Empty, 1);
  Object& zone = P::List_MeteorLand_Empty[0];
  Target({});
  for (int use = 0; use < 2; ++use) {
    Kindle(C_Battle_AllyMeteorLand::kLava);
    Run(1.03f);  // just after the first hit, well inside the tenth of a second of silence that follows it
    EXPECT_EQ(Hisses(), 1) << "use " << use;
    zone.SetActive(false);
    P::List_MeteorLand_Empty.Return(zone);
  }
}

TEST_F(LastingAttacks, TheFlameZoneBurnsWalkersAndFliersOnceAPeriod) {
  C_Battle_EnemyUnit &walker = Target({1.5f, 0}), &flier = Target({0, 1.5f}, 17), &outside = Target({3, 0});
  LightFlameZone(0.5f);
  Run(1.25f);
  EXPECT_EQ(Wounds(walker), 300);
  EXPECT_EQ(Wounds(flier), 300);
  EXPECT_EQ(Wounds(outside), 0);
}

TEST_F(LastingAttacks, TheFireRingHitsHarderFurtherOutAndRestsBetweenRings) {
  C_Battle_EnemyUnit &near = Target({0.5f, 0}), &middle = Target({1.8f, 0}), &far = Target({2.28f, 0});
  LightFlameZone(100).Start_FireRing();
  Run(0.8f);
  EXPECT_EQ(Wounds(near), 100);
  EXPECT_EQ(Wounds(middle), 300);
  EXPECT_EQ(Wounds(far), 600);

  C_Battle_EnemyUnit& overhead = Target({}, 17);
  Run(0.4f);
  EXPECT_EQ(Wounds(overhead), 0);
  Run(0.2f);
  EXPECT_EQ(Wounds(near), 100);
}

TEST_F(LastingAttacks, BallLightningLeavesTenBoltsForOtherSpells) {
  const Drained bolts(P::List_BulletElectric_Empty, 11);
  Cast(BulletId::BallLightning);
  Run(0.55f);
  EXPECT_EQ(P::List_BulletElectric_Empty.size(), 10);
}

}  // namespace
}  // namespace spelltide
