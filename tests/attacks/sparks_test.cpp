/*
 * Spawns hit sparks, smoke puffs and flashes from their pools, starts them, and times how long
 * each takes to go back to its pool. The spark test also checks scale, rotation and the sound
 * asked for, case after case on one reused object.
 */
#include "attacks/sparks.h"

#include "attacks/range.h"

namespace spelltide {
namespace {

using enum BulletId;

class Sparks : public RangeTest {
 protected:
  // Steps one frame at a time, so the result is a whole number of frames. The cap of 200 frames
  // turns an effect that never returns into a wrong time rather than a hang.
  float SecondsUntilPooled(const Component& effect) {
    int frames = 0;
    for (; !Pool::IsWaiting(effect.object()) && frames < 200; ++frames) RunFrames(1);
    return frames * Time::kFrame;
  }
};

// One object serves every case, so each shows what it keeps of the one before.
TEST_F(Sparks, ASparkIsSizedTurnedAndSoundedByItsKind) {
  using Spark = C_Battle_BulletHit;
  const struct {
    void (Spark::*start)(BulletId);
    BulletId id;
    float scale;
    bool turned, sounds;
    float seconds;
  } cases[] = {
      {&Spark::BulletHitStart, MagicBullet, 1, true, true, 0.45f},
      {&Spark::BulletHitStart, InstantKill, 1, false, true, 0.45f},
      {&Spark::BulletHitStart, MagicBlade, 2.5f, true, false, 0.45f},
      {&Spark::BulletHitStart, Bomb, 2.5f, true, false, 0.45f},
      {&Spark::BulletHitStart_Electric, InstantKill, 2.5f, false, true, 1.25f},
      {&Spark::BulletHitStart_Electric, MagicBullet, 2.5f, true, true, 1.25f},
  };
  // With one object left in the pool, a case can spawn only after the wait in the case before it
  // has seen that object return.
  const Drained all_but_one(P::List_BulletHit_Empty, 1);
  for (const auto& [start, id, scale, turned, sounds, seconds] : cases) {
    SCOPED_TRACE(testing::Message() << Number(id) << " for " << seconds);
    Spark& spark = *P::List_BulletHit_Empty.Spawn<Spark>({});
    (spark.*start)(id);
    EXPECT_EQ(spark.object().scale.x, scale);
    EXPECT_EQ(spark.object().rotation() != 0, turned);
    EXPECT_NEAR(SecondsUntilPooled(spark), seconds, 1.5f * Time::kFrame);
    EXPECT_EQ(Contains(Do("sounds"), nlohmann::json{"BulletHit", Number(id)}), sounds);
  }
}

TEST_F(Sparks, APuffAndAFlashRunTheirTimeWithOrWithoutPictures) {
  auto& puff = *P::List_BulletSmoke_Empty.Spawn<C_Battle_BulletSmoke>({});
  puff.Start_BulletSmoke(Familiar, 30, {1, 0.5f, 0, 0.2f});
  // The alpha passed in is 0.2 but 1 is expected: only red, green and blue are taken over.
  EXPECT_EQ(puff.object().Get<SpriteRenderer>()->color, (Color{1, 0.5f, 0, 1}));
  EXPECT_NEAR(SecondsUntilPooled(puff), 0.4f, 1.5f * Time::kFrame);

  auto& flash = *P::List_BulletFire_Empty.Spawn<C_Battle_BulletFire>({});
  flash.BulletFire(MagicBullet);
  EXPECT_NEAR(SecondsUntilPooled(flash), 0.375f, 1.5f * Time::kFrame);
  RunOut();
}

}  // namespace
}  // namespace spelltide
