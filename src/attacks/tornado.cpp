/*
 * Runs three kinds of whirlwind from one pooled class. TornadoAttack looks up the kind's row, sets
 * the state and starts three routines: one rearms the hit box, one moves and finally ends the use,
 * one animates. The first and last loop without end, so the moving routine must reach EndUse to
 * stop them. Ball lightning also borrows bolts from another pool as its sparks.
 */
#include "attacks/tornado.h"

#include "attacks/bullet.h"
#include "battle/pools.h"
#include "engine/random.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Sparks leave this many bolts in the pool for the spells that are bolts.
constexpr int kBoltsKeptBack = 10;

}  // namespace

// What sets one whirlwind apart: its pictures, hit box, hit sound and the two routines that move
// and animate it.
struct C_Battle_AllyTornado::Kind {
  BulletId id;
  const SpriteList* sprites;
  float side;
  int hit_sound;
  Routine (C_Battle_AllyTornado::*moving)();
  Routine (C_Battle_AllyTornado::*animation)();
};

const C_Battle_AllyTornado::Kind& C_Battle_AllyTornado::KindOf(BulletId id) {
  using C = C_Battle_AllyTornado;
  static constexpr Kind kKinds[] = {
      {BulletId::Tornado, &Assets::SpriteList_TornadoA, 2.2f, 8, &C::Tornado_MovingA, &C::Tornado_AnimationA},
      {BulletId::VoidTornado, &Assets::SpriteList_TornadoB, 2.2f, 4, &C::Tornado_MovingB, &C::Tornado_AnimationB},
      {BulletId::BallLightning, &Assets::SpriteList_TornadoC, 2, 32, &C::Tornado_MovingC, &C::Tornado_AnimationC},
  };
  return RowOf(kKinds, id);
}

void C_Battle_AllyTornado::TornadoAttack(const TornadoParameters& parameters) {
  const Kind& kind = KindOf(parameters.id);
  hit_ = parameters.hit;
  UnitApply_TornadoSize = parameters.size;
  UnitApply_TornadoSpeed = parameters.speed;
  UnitApply_TornadoTime = parameters.time;
  renderer().color = White();
  TornadoAngle = TakeAim(parameters.aim);

  frames_ = FramesOf(*kind.sprites, 1, 4);
  ResizeBox({kind.side, kind.side});
  ApplyTornadoHitSoundID = kind.hit_sound;
  BallLightningAttackON = kind.id == BulletId::BallLightning;
  // Ball lightning gains only 70% of any extra size: a size of 2 becomes 1.7, and its scale 0.92 *
  // 1.7 = 1.564. A tornado of size 2 gets the scale 0.75.
  const float size = BallLightningAttackON ? 1 + (parameters.size - 1) * 0.7f : parameters.size;
  object().SetScale((BallLightningAttackON ? 0.92f : 0.375f) * size);
  ApplyTornadoExpand = 0.375f * size * parameters.growth;

  Start(&C_Battle_AllyTornado::Tornado_Attack);
  Start(kind.moving);
  Start(kind.animation);
}

void C_Battle_AllyTornado::Strike(C_Battle_EnemyUnit& enemy) {
  Script_SoundManager->PlaySound(Sound::Etc, ApplyTornadoHitSoundID);
  AllyAttack::Strike(enemy);
}

Routine C_Battle_AllyTornado::Tornado_Attack() {
  for (;;) {
    box().Rearm();
    co_await Wait(C_Battle_AllyUnit::UnitApply_TornadoADelay);
  }
}

Routine C_Battle_AllyTornado::Travel(float stride, float step_time) {
  // Time is counted in nominal steps, not measured, so the distance and growth depend on the
  // number of steps. A time of 3 with steps of 0.025 gives about 120.
  for (float duration = 0; duration < UnitApply_TornadoTime; duration += step_time) {
    Advance(UnitApply_TornadoSpeed * stride);
    co_await Wait(step_time);
    object().SetScale(object().scale.x + ApplyTornadoExpand);
  }
}

Routine C_Battle_AllyTornado::Fade() {
  return Steps(9, Wait(0.025f), [this](int i) { renderer().color = White(1 - 0.1f * (i + 1)); });
}

Routine C_Battle_AllyTornado::Tornado_MovingA() {
  co_await Travel(0.022f, 0.025f);
  co_await Fade();
  EndUse();
}

Routine C_Battle_AllyTornado::Tornado_MovingB() {
  // It makes no move of its own and never calls Travel, so the growth parameter has no effect on
  // it.
  co_await Wait(UnitApply_TornadoTime);
  co_await Fade();
  EndUse();
}

// It lingers unseen, and still charged, so that the last sparks that hang on it can finish.
Routine C_Battle_AllyTornado::Tornado_MovingC() {
  co_await Travel(0.04f, 0.05f);
  // Lowered before the fade so that no new sparks are shed while the ball disappears.
  BallLightningAttackON = false;
  co_await Fade();
  co_await Show({kBlank, 2});
  EndUse();
}

Routine C_Battle_AllyTornado::Tornado_AnimationA() {
  for (;;) {
    co_await Play(1, 4, 0.04f);
    // The swerve is a factor on the first aim, not on the last heading, so it does not build up.
    // An angle of 10 wanders between 6 and 14, one of 100 between 60 and 140.
    object().SetRotation(TornadoAngle * Random::Range(0.6f, 1.4f));
  }
}

// The void opens with a wink, and winks again every few turns.
Routine C_Battle_AllyTornado::Tornado_AnimationB() {
  for (float wink = 0.15f;; wink = 0.02f) {
    const int turns = Random::Int(5, 13) + 1;
    // The wink is entry 0 of the list, which frames_ leaves out because it starts at entry 1.
    renderer().sprite = Assets::SpriteList_TornadoB[0];
    co_await Wait(wink);
    for (int turn = 0; turn < turns; ++turn) {
      co_await Play(1, 2, 0.1f);
      Shrink();
      co_await Play(3, 4, 0.1f);
      Shrink();
    }
  }
}

void C_Battle_AllyTornado::Shrink() {
  // Two shrinks a turn leave about 90% of the damage and scale, so after five turns some 60%
  // remains. It works on this use's own hit, which TornadoAttack sets afresh.
  hit_.damage *= 0.95f;
  object().SetScale(object().scale.x * 0.95f);
}

Routine C_Battle_AllyTornado::Tornado_AnimationC() {
  for (int frame = 1;; frame = frame % 4 + 1) {
    // Sparks come on frames 2 and 4, so a pair is due about every third of a second.
    if (frame % 2 == 0) {
      if (C_Battle_AllyUnit::Unit_IsLive) Script_SoundManager->PlaySound(Sound::BulletFire, 61);
      if (BallLightningAttackON) BallLightningAttack();
    }
    co_await Show({frame, 0.166f});
  }
}

void C_Battle_AllyTornado::BallLightningAttack() {
  Pool& bolts = BattlePools::List_BulletElectric_Empty;
  // The size is checked before each spawn, which is why the result is used without a null check.
  // With 11 bolts left one spark leaves and the second is held back.
  for (int i = 0; i < 2 && bolts.size() > kBoltsKeptBack; ++i) {
    auto* spark = bolts.Spawn<C_Battle_AllyBullet>({0, 0, 0.1f});
    spark->object().SetParent(object());
    // A fifth of 900 is 180 degrees either way, so a spark can fly in any direction. Its size
    // comes from the full tornado size, not the reduced one used for the ball's scale.
    spark->BulletAttack({.id = BulletId::BallLightningSpark,
                         .aim = {.spread = 900},
                         .hit = {hit_.damage, hit_.death_chance},
                         .pierce = kPierceAll,
                         .size = UnitApply_TornadoSize * Random::Range(0.75f, 1.15f)});
  }
}

}  // namespace spelltide
