/*
 * Fires single shots from the attack pools at targets on the field and checks whom they wound, how
 * far they fly and which spark they leave. `Shot` describes a shot, `Shoot` takes an object from a
 * pool and launches it, and the clock then runs for a set time or until the attacks are over.
 * `Wounds` gives the damage since it was last read, which lets one target serve several shots.
 * With a pool `Drained`, a shot must do without what it would take from there, or reuse the one
 * object left.
 */
#include "attacks/bullet.h"

#include "attacks/range.h"

namespace spelltide {
namespace {

class Bullets : public RangeTest {
 protected:
  static Object& Shoot(Pool& pool, const BulletParameters& shot) {
    auto* bullet = pool.Spawn<C_Battle_AllyBullet>(AtDepth(shot.aim.from, kFieldDepth));
    bullet->BulletAttack(shot);
    return bullet->object();
  }

  // Along +x from the origin, for 100.
  static BulletParameters Shot(BulletId id, float pierce = kPierceAll) {
    return {
        .id = id, .aim = {.to = {1, 0}}, .hit = {100}, .pierce = pierce, .explosion_area = 1, .size = 1, .speed = 6};
  }
};

TEST_F(Bullets, AShotIsSpentOnOneMoreEnemyThanItPierces) {
  C_Battle_EnemyUnit* row[] = {&Target({1, 0}), &Target({2, 0}), &Target({3, 0}), &Target({4, 0})};
  C_Battle_EnemyUnit& bystander = Target({1, 0.6f});
  for (const int pierce : {0, 2}) {
    Shoot(P::List_BulletAlly_Empty, Shot(BulletId::MagicBullet, pierce));
    RunOut();
    // A pierce of 2 wounds three enemies, those at index 0 to 2, and the fourth stays whole.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Wounds(*row[i]), i <= pierce ? 100 : 0) << pierce << " " << i;
  }
  EXPECT_EQ(Wounds(bystander), 0);
}

TEST_F(Bullets, AShotThatMissesFliesItsFullRange) {
  const Object& bullet = Shoot(P::List_BulletAlly_Empty, Shot(BulletId::MagicBullet));
  const Object& pyroblast = Shoot(P::List_BulletAlly_Empty, Shot(BulletId::Pyroblast));
  RunOut();
  const float step = 6 * Time::kFrame;
  // A shot that is over keeps the place where it ended. The bolt makes 101 steps of one frame at
  // speed 6, the pyroblast 48, with 0.48 on top.
  EXPECT_NEAR(bullet.position.x, 101 * step, 0.001f);
  EXPECT_NEAR(pyroblast.position.x, 0.48f + 48 * step, 0.001f);
}

TEST_F(Bullets, WantOfSparksOrSmokeChangesNothingInTheFight) {
  C_Battle_EnemyUnit& enemy = Target({2, 0});
  const Drained sparks(P::List_BulletHit_Empty), smoke(P::List_BulletSmoke_Empty);
  Shoot(P::List_BulletAlly_Empty, Shot(BulletId::MagicBullet, 0));
  Shoot(P::List_SpiritBullet_Empty, Shot(BulletId::SpiritBarrage));
  Run(1);
  EXPECT_EQ(Wounds(enemy), 200);
}

TEST_F(Bullets, ABombWithNoBlastToBeHadFliesOnToTheNextEnemy) {
  C_Battle_EnemyUnit &first = Target({1, 0}), &second = Target({6, 0});
  BulletParameters bomb = Shot(BulletId::Bomb, 0);
  bomb.explosion = BulletId::Bomb;
  {
    const Drained blasts(P::List_ExplosionAlly_Empty);
    Shoot(P::List_BulletAlly_Empty, bomb);
    // Half a second at speed 6 carries the bomb 3 units, past the first enemy at 1 and short of
    // the second at 6. The blasts are back in their pool after this block, so the second contact
    // can explode.
    Run(0.5f);
  }
  RunOut();
  EXPECT_EQ(Wounds(first), 0);
  EXPECT_EQ(Wounds(second), 100);
}

TEST_F(Bullets, ABoltRunsOutFromItsCasterEvenAfterServingAsASpark) {
  C_Battle_EnemyUnit &behind = Target({-0.6f, 0}), &near = Target({1, 0}), &far = Target({5.5f, 0});
  // With one object left, the bolt is the very object that has just been a spark, and must not
  // keep the spark's short reach.
  const Drained all_but_one(P::List_BulletElectric_Empty, 1);
  Shoot(P::List_BulletElectric_Empty, Shot(BulletId::BallLightningSpark));
  Run(1);
  EXPECT_EQ(Wounds(near), 100);
  EXPECT_EQ(Wounds(far), 0);

  Shoot(P::List_BulletElectric_Empty, Shot(BulletId::Electric));
  // After 0.13 s the bolt has got to the enemy at 1 but not to the one at 5.5: it grows outwards
  // instead of striking its whole length at once.
  Run(0.13f);
  EXPECT_EQ(Wounds(near), 100);
  EXPECT_EQ(Wounds(far), 0);
  Run(1);
  EXPECT_EQ(Wounds(far), 100);
  EXPECT_EQ(Wounds(near) + Wounds(behind), 0);
}

TEST_F(Bullets, TheSpecialValueLengthensAChainAndHeatsAnInferno) {
  struct Case {
    BulletId id;
    float special, damage;
  };
  using enum BulletId;
  // One enemy takes all the links, so a chain's damage counts them: 500 is five strikes of 100. An
  // inferno gets hotter from 8 on, 7.9 still giving 100 and 8 giving 125, while the plain
  // incinerate ignores the value.
  C_Battle_EnemyUnit& enemy = TargetEverywhere();
  for (const auto [id, special, damage] : {Case{ChainLightning, 4, 100},
                                           {ChainLightning, 10, 200},
                                           {ChainLightning, 40, 500},
                                           {Inferno, 7.9f, 100},
                                           {Inferno, 8, 125},
                                           {Inferno, 26, 375},
                                           {Inferno, 34, 500},
                                           {Incinerate, 34, 100}}) {
    BulletParameters shot = Shot(id);
    shot.special = special;
    Shoot(id == ChainLightning ? P::List_BulletElectric_Empty : P::List_Incinerate_Empty, shot);
    RunOut();
    EXPECT_EQ(Wounds(enemy), damage) << Number(id) << " " << special;
  }
}

TEST_F(Bullets, AConstellationBurstsWhereItIsThoughItHangsOnTheMage) {
  // Far from the origin, so a place relative to the mage, if mistaken for one on the field, would
  // put the burst some 36 units away from the enemy.
  mage->object().Move({20, 30});
  C_Battle_EnemyUnit& enemy = Target({20, 30});
  Cast(BulletId::Constellation);
  RunOut();
  EXPECT_GT(Wounds(enemy), 0);
}

TEST_F(Bullets, TheSpreadTurnsAShotAboutItsLineByAFifthEitherWay) {
  const struct {
    Vec2 to;
    float spread, line;
  } cases[] = {{{0, 2}, 0, 90}, {{-1, -1}, 0, -135}, {{}, 0, 0}, {{0, 2}, 100, 90}, {{0, 2}, 900, 90}};
  for (const auto& c : cases) {
    float least = 999, most = -999;
    for (int i = 0; i < 400; ++i) {
      BulletParameters shot = Shot(BulletId::MagicBullet);
      shot.aim = {.to = c.to, .spread = c.spread};
      Object& bullet = Shoot(P::List_BulletAlly_Empty, shot);
      // In degrees: a spread of 100 allows 20 either way. At 900 it is 180, from -90 to 270 around
      // a line of 90, so the angle must not come back wrapped into a half turn.
      const float off = bullet.rotation() - c.line;
      least = std::min(least, off), most = std::max(most, off);
      // Handed back at once, since 400 shots left in flight could empty the pool.
      P::List_BulletAlly_Empty.Return(bullet);
      bullet.SetActive(false);
    }
    SCOPED_TRACE(testing::Message() << c.spread << " towards " << c.line);
    EXPECT_GE(least, -0.2f * c.spread - 0.001f);
    EXPECT_LE(most, 0.2f * c.spread + 0.001f);
    // The bounds above would also hold if no shot turned at all; these want the extremes of 400
    // draws to come close to the limit, 19 degrees or more at a spread of 100.
    EXPECT_LE(least, -0.19f * c.spread);
    EXPECT_GE(most, 0.19f * c.spread);
  }
}

// The bolt's spark is where it struck; the blade's, on the enemy struck.
TEST_F(Bullets, ASparkIsShownAtTheShotOrAtTheEnemyByItsKind) {
  // The 0.1 beside the line of flight tells the two places apart: a spark at the shot has y 0, one
  // on the enemy 0.1.
  const Vec2 at{1.5f, 0.1f};
  for (const auto& [id, pool, on_enemy] : {std::tuple{BulletId::MagicBullet, &P::List_BulletAlly_Empty, false},
                                           {BulletId::MagicBlade, &P::List_BulletElectric_Empty, true},
                                           {BulletId::FireBullet, &P::List_BulletAlly_Empty, false}}) {
    C_Battle_EnemyUnit& enemy = Target(at);
    Shoot(*pool, Shot(id, 0));
    const Object* spark = nullptr;
    for (int frame = 0; frame < 60 && !spark; ++frame) {
      RunFrames(1);
      for (Object* object : P::List_BulletHit_Empty.members()) {
        if (object->active()) spark = object;
      }
    }
    SCOPED_TRACE(Number(id));
    EXPECT_EQ(Wounds(enemy), 100);
    if (id == BulletId::FireBullet) {
      EXPECT_EQ(spark, nullptr);
    } else {
      ASSERT_NE(spark, nullptr);
      EXPECT_EQ(spark->position.z, kFieldDepth);
      EXPECT_EQ(spark->position.xy() == at, on_enemy);
      if (!on_enemy) {
        EXPECT_NEAR(spark->position.y, 0, 0.001f);
      }
    }
    RunOut();
    // The next kind is tried on a new enemy at the same spot, so this one has to go first.
    enemy.object().SetActive(false);
  }
}

}  // namespace
}  // namespace spelltide
