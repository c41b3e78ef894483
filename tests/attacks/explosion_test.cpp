/*
 * Sets off blasts at the origin and checks their reach, the moment they strike, what they sound
 * and show, and that a reused object keeps nothing of its former use. `SetOff` spawns a blast
 * directly, without a cast by the mage, and `Peg` places targets so thin that a hit or a miss
 * tells the reach. Pools are `Drained` to one object to force that reuse, or entirely to keep
 * burning ground from adding damage.
 */
#include "attacks/explosion.h"

#include <map>

#include "database/assets.h"

#include "attacks/range.h"

namespace spelltide {
namespace {

class Blasts : public RangeTest {
 protected:
  // At the origin, for 100.
  static C_Battle_AllyExplosion& SetOff(Pool& pool, BulletId id, float area = 1, float special = 0) {
    // Goes by the pool, not the id: whatever comes from the nova pool lies at 50, the rest at the
    // depth of the field.
    const float depth = &pool == &P::List_IceNova_Empty ? 50 : kFieldDepth;
    auto& blast = *pool.Spawn<C_Battle_AllyExplosion>({0, 0, depth});
    blast.ExplosionAttack({id, {100}, area, special});
    return blast;
  }

  // An enemy with next to no breadth, to measure a reach with.
  C_Battle_EnemyUnit& Peg(Vec2 at) {
    C_Battle_EnemyUnit& enemy = Target(at);
    Vec3& size = enemy.object().Get<BoxCollider>()->size;
    // Half of 0.01 is 0.005, small beside the 0.02 that `ReachFollowsTheArea` leaves on either
    // side. The depth of the box stays as it was, since it is not what is measured.
    size.x = size.y = 0.01f;
    return enemy;
  }
};

TEST_F(Blasts, ReachFollowsTheArea) {
  struct Case {
    Pool* pool;
    BulletId id;
    float area, special, reach;
  };
  const Case cases[] = {
      {&P::List_ExplosionAlly_Empty, BulletId::Bomb, 0.5f, 0, 0.455f},
      {&P::List_ExplosionAlly_Empty, BulletId::SatelliteBlast, 1, 0, 0.54f},
      {&P::List_ExplosionAlly_Empty, BulletId::DetonateDead, 2, 0, 1.359f},
      {&P::List_IceNova_Empty, BulletId::RippleNova, 1, 2, 3.326f},
  };
  for (const Case& blast : cases) {
    // For a reach of 0.455 the pegs stand at 0.435 and 0.475, which pins the radius down to about
    // 0.02.
    C_Battle_EnemyUnit &inside = Peg({blast.reach - 0.02f, 0}), &outside = Peg({blast.reach + 0.02f, 0});
    SetOff(*blast.pool, blast.id, blast.area, blast.special);
    RunOut();
    EXPECT_EQ(Wounds(inside), 100) << Number(blast.id);
    EXPECT_EQ(Wounds(outside), 0) << Number(blast.id);
  }
}

TEST_F(Blasts, OnlyANovaCatchesWhoeverWalksInLate) {
  mage->UnitApply_IceNovaTime = 2;
  SetOff(P::List_ExplosionAlly_Empty, BulletId::Bomb);
  SetOff(P::List_IceNova_Empty, BulletId::IceNova);
  Run(0.15f);
  C_Battle_EnemyUnit& late = Target({});
  RunOut();
  // 100 means that one of the two blasts struck; had the bomb's box still been open as well, it
  // would be 200.
  EXPECT_EQ(Wounds(late), 100);
}

TEST_F(Blasts, WhatFallsHitsWhenItLands) {
  struct Case {
    Pool* pool;
    BulletId id;
    float special, lands;
  };
  const Case cases[] = {
      {&P::List_ExplosionAlly_Meteor_Empty, BulletId::Meteor, 0, 0.22f},
      {&P::List_ExplosionAlly_Meteor_Empty, BulletId::MeteorShower, 4, 0.6f},
      {&P::List_ExplosionAlly_Meteor_Empty, BulletId::GreatMeteor, 0, 0.44f},
      {&P::List_ExplosionAlly_Blizzard_Empty, BulletId::Blizzard, 0, 0.22f},
      {&P::List_ExplosionAlly_Blizzard_Empty, BulletId::Hailstorm, 0, 0.48f},
  };
  const Drained grounds(P::List_MeteorLand_Empty);
  C_Battle_EnemyUnit& enemy = Target({});
  for (const Case& fall : cases) {
    SCOPED_TRACE(Number(fall.id));
    const C_Battle_AllyExplosion& blast = SetOff(*fall.pool, fall.id, 1, fall.special);
    // A meteor is due at 0.22 s: at 0.20 nothing may have happened, by 0.40 it must have struck,
    // and its sprite in the sky must be gone.
    Run(fall.lands - 0.02f);
    EXPECT_EQ(Wounds(enemy), 0);
    Run(0.2f);
    EXPECT_EQ(Wounds(enemy), 100);
    EXPECT_FALSE(blast.SpriteRenderer_Sky->object().live());
  }
}

TEST_F(Blasts, TheGreatThunderHitsItsRimForHalfAndLeavesNoGlowBehind) {
  // At area 2 the core reaches 1.56 and the rim 3.46.
  C_Battle_EnemyUnit &core = Peg({1.5f, 0}), &rim = Peg({1.6f, 0}), &edge = Peg({0, 3.4f}), &clear = Peg({3.5f, 0});
  const auto& blast = SetOff(P::List_ExplosionAlly_Thunder_Empty, BulletId::GreatThunder, 2);
  EXPECT_TRUE(blast.SpriteRenderer_EffectGround->object().live());
  RunOut();
  // 100 and not 150: whoever is hit by the core is not hit by the rim too.
  EXPECT_EQ(Wounds(core), 100);
  EXPECT_EQ(Wounds(rim), 50);
  EXPECT_EQ(Wounds(edge), 50);
  EXPECT_EQ(Wounds(clear), 0);
  EXPECT_FALSE(blast.SpriteRenderer_EffectGround->object().active());
}

TEST_F(Blasts, AMeteorAfterAGreatMeteorIsCentredAgain) {
  const Drained all_but_one(P::List_ExplosionAlly_Meteor_Empty, 1), grounds(P::List_MeteorLand_Empty);
  SetOff(P::List_ExplosionAlly_Meteor_Empty, BulletId::GreatMeteor);
  Run(2);
  // The two stand just inside and just outside a centred reach. An offset left over from the great
  // meteor, whose object is used again here, could spare the lower or catch the upper.
  C_Battle_EnemyUnit &below = Peg({0, -1.5f}), &above = Peg({0, 1.6f});
  SetOff(P::List_ExplosionAlly_Meteor_Empty, BulletId::Meteor);
  Run(2);
  EXPECT_EQ(Wounds(below), 100);
  EXPECT_EQ(Wounds(above), 0);
}

TEST_F(Blasts, EachKindSoundsAsItsIdSaysWhenItIsSetOff) {
  using enum BulletId;
  using Clips = std::vector<std::pair<std::string, int>>;
  const struct {
    Pool* pool;
    BulletId id;
    Clips clips;
  } cases[] = {
      {&P::List_ExplosionAlly_Empty, FireBullet, {{"Explosion", 3}}},
      {&P::List_ExplosionAlly_Ghost_Empty, GhostBlast, {{"Explosion", 41}}},
      {&P::List_ExplosionAlly_Empty, Constellation, {{"Explosion", 44}}},
      {&P::List_ExplosionAlly_Thunder_Empty, Thunder, {}},
      {&P::List_ExplosionAlly_Thunder_Empty, ChainThunder, {{"Explosion", 38}}},
      {&P::List_ExplosionAlly_Meteor_Empty, Meteor, {}},
      {&P::List_ExplosionAlly_Blizzard_Empty, Blaze, {}},
      {&P::List_DestroyField_Empty, DestroyField, {{"Etc", 27}, {"Explosion", 53}}},
  };
  for (const auto& c : cases) {
    // Reading the sounds also clears them. This call drops what came before, including anything
    // the previous blast played on its way out, so the next one returns the set-off alone.
    Do("sounds");
    SetOff(*c.pool, c.id);
    EXPECT_EQ(Do("sounds").get<Clips>(), c.clips) << Number(c.id);
    RunOut();
  }
}

TEST_F(Blasts, AConstellationShowsOneOfThreeBurstsAndComesHomeFromEach) {
  std::map<const Sprite*, int> shown;
  for (int i = 0; i < 300; ++i) {
    const Object& blast = SetOff(P::List_ExplosionAlly_Empty, BulletId::Constellation).object();
    ++shown[blast.Find<SpriteRenderer>()->sprite];
    RunOut();
  }
  ASSERT_EQ(shown.size(), 3);
  // Three equally likely sprites over 300 blasts give 100 each with a standard deviation of about
  // 8, so a margin of 30 makes a failure by chance rare.
  for (const int id : {44, 45, 46}) EXPECT_NEAR(shown[Assets::SpriteList_Explosion[1][id]], 100, 30) << id;
}

TEST_F(Blasts, OnlyTheTranscendentBlastIsTurned) {
  const Drained all_but_one(P::List_ExplosionAlly_Empty, 1);
  // The turned one has to come first: the second blast reuses its object and must set the sprite
  // upright again.
  for (const auto& [id, turned] : {std::pair{BulletId::Transcendence, true}, {BulletId::FireBullet, false}}) {
    const Object& blast = SetOff(P::List_ExplosionAlly_Empty, id).object();
    EXPECT_EQ(blast.Find<SpriteRenderer>()->object().rotation() != 0, turned) << Number(id);
    Run(2);
  }
}

// A ripple holds its box open as long as any nova only from its fourth cast on.
TEST_F(Blasts, ANovaHoldsItsBoxOpenForWhoeverWalksIn) {
  using enum BulletId;
  mage->UnitApply_IceNovaTime = 2;
  // For a ripple `special` counts from 0, so 2 is the third cast and 3 the fourth.
  const struct {
    BulletId id;
    float special;
    bool catches;
  } cases[] = {{IceNova, 0, true}, {ShockNova, 0, true}, {RippleNova, 2, false}, {RippleNova, 3, true}};
  for (const auto& c : cases) {
    SetOff(P::List_IceNova_Empty, c.id, 0.1f, c.special);
    Run(0.1f);
    // Arrives 0.1 s after the nova was set off, so it is wounded only if the box is still open by
    // then.
    C_Battle_EnemyUnit& late = Target({});
    RunOut();
    EXPECT_EQ(Wounds(late) > 0, c.catches) << Number(c.id) << " " << c.special;
    late.object().SetActive(false);
  }
}

}  // namespace
}  // namespace spelltide
