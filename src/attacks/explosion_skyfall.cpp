// What comes down from the sky: lightning over its blast, and meteors and hail before theirs.
#include "attacks/explosion.h"
#include "attacks/meteor_land.h"
#include "battle/field.h"
#include "battle/pools.h"
#include "engine/random.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Brings a hidden picture out, untinted.
void Reveal(SpriteRenderer& renderer) {
  // The object is pooled and a fade leaves its colour almost transparent, so without this reset
  // the next use would start out nearly invisible.
  renderer.color = White();
  renderer.object().SetActive(true);
}

void Hide(SpriteRenderer& renderer) { renderer.object().SetActive(false); }

// The kind of burning ground that a meteor leaves, or 0.
int GroundLeftBy(BulletId id) {
  // The result picks a row of the burning ground's patch table, so a new case needs a row there.
  // Hail lands by the same path and falls to the default, which leaves the ground bare.
  switch (id) {
    case BulletId::Meteor: return 1;
    case BulletId::MeteorShower: return 2;
    case BulletId::GreatMeteor: return 3;
    default: return 0;
  }
}

}  // namespace

// The opacity drops by a sixteenth at each of sixteen steps, so the flash is gone after about a
// third of a second.
Routine C_Battle_AllyExplosion::ThunderA_Animation() {
  SpriteRenderer& flash = *SpriteRenderer_Sky;
  flash.sprite = Assets::SpriteList_ThunderA[Random::Int(0, 3)];
  Reveal(flash);
  co_await Steps(16, Wait(0.02f), [&flash](int i) { flash.color = White(1 - i * 0.0625f); });
  Hide(flash);
}

Routine C_Battle_AllyExplosion::ThunderB_Animation() {
  SpriteRenderer& flash = *SpriteRenderer_Sky;
  flash.sprite = Assets::SpriteList_ThunderB[Random::Int(0, 3)];
  Reveal(flash);
  co_await Steps(4, Wait(0.022f), [&flash](int i) { flash.color = White(1 - i * 0.1f); });
  // UnitApply_SpecialVar counts the strikes still to come. Each strike hands on its own count less
  // one, so a count of 2 gives 2, 1, 0 and then stops. The chain also ends early when the pool has
  // nothing to spawn.
  if (UnitApply_SpecialVar > 0) {
    // The offset is taken from this strike and not from the first, so a long chain can walk away
    // from its starting point.
    const Vec2 at = object().position.xy() + Vec2{Random::Range(-0.6f, 0.6f), Random::Range(-0.6f, 0.6f)};
    Pool& pool = BattlePools::List_ExplosionAlly_Thunder_Empty;
    if (auto* next = pool.Spawn<C_Battle_AllyExplosion>(AtDepth(at, kFieldDepth))) {
      next->ExplosionAttack({BulletId::ChainThunder, hit_, ApplyExplosionArea, UnitApply_SpecialVar - 1});
    }
  }
  co_await Steps(5, Wait(0.02f), [&flash](int i) { flash.color = White(0.4f - i * 0.1f); });
  Hide(flash);
}

// The shaft is tinted red at first; its white core is what tells it from an enemy's work.
Routine C_Battle_AllyExplosion::ThunderC_Animation() {
  Reveal(*SpriteRenderer_Sky);
  // The list is indexed directly here, so entry 0 is passed over. Fifteen frames of 0.062 seconds
  // keep the shaft up for a little under a second.
  for (int frame = 1; frame <= 15; ++frame) {
    SpriteRenderer_Sky->sprite = Assets::SpriteList_Orbital[frame];
    co_await Wait(0.062f);
  }
  Hide(*SpriteRenderer_Sky);
}

// The blast is over a moment before the last flicker, and puts both pictures away.
Routine C_Battle_AllyExplosion::ThunderD_Animation() {
  struct Flicker {
    int frame;
    float glow, hold;
  };
  // Zero is a real entry of the list here, unlike kBlank elsewhere, so the dark beat needs a value
  // outside the list. Only the sky goes dark on it; the ground keeps its glow.
  constexpr int kDark = -1;
  static constexpr Flicker kFlickers[] = {
      {0, 0.13f, 0.08f},     {kDark, 0.011f, 0.05f}, {1, 0.075f, 0.08f}, {2, 0.05f, 0.08f},
      {kDark, 0.04f, 0.05f}, {3, 0.03f, 0.08f},      {4, 0.02f, 0.08f},  {5, 0.01f, 0.08f},
  };
  Reveal(*SpriteRenderer_Sky);
  Reveal(*SpriteRenderer_EffectGround);
  for (const Flicker& flicker : kFlickers) {
    SpriteRenderer_Sky->sprite =
        flicker.frame == kDark ? Assets::Sprite_Trans : Assets::SpriteList_ThunderD[flicker.frame];
    SpriteRenderer_EffectGround->color = White(flicker.glow);
    co_await Wait(flicker.hold);
  }
}

// The fall is drawn in the frames, so their object stays where it is.
Routine C_Battle_AllyExplosion::Fall(Frames frames, float hold, int landing_frame) {
  // The frames come by value because the routine outlives the call: its callers pass a temporary,
  // which a reference would leave dangling after the first wait.
  SpriteRenderer& stone = *SpriteRenderer_Sky;
  stone.object().position = AtDepth({}, renderer().object().position.z - 0.1f);
  stone.object().SetScale(1);
  Reveal(stone);
  for (int frame = 1; frame <= frames.size(); ++frame) {
    stone.sprite = frames[frame - 1];
    co_await Wait(hold);
    // The blow falls after the landing frame has been held, and the remaining frames play on over
    // the blast. A landing_frame outside 1 to the number of frames would never land.
    if (frame == landing_frame) Land();
  }
  Hide(stone);
}

// The common end of each meteor and hailstone: it starts the blast and its sound, then lays
// burning ground if the kind leaves any. The ground takes its damage and size from the player's
// statistics, not from this explosion's hit.
void C_Battle_AllyExplosion::Land() {
  Start(&C_Battle_AllyExplosion::Explosion_Animation);
  Script_SoundManager->PlaySound(Sound::Explosion, Number(UnitApply_ExplosionID));

  const int kind = GroundLeftBy(UnitApply_ExplosionID);
  if (kind == 0) return;
  const Vec3 at = AtDepth(object().position.xy(), kGroundCastDepth + 0.02f);
  // With no patch to spare in the pool, the blast goes ahead without burning ground.
  if (auto* ground = BattlePools::List_MeteorLand_Empty.Spawn<C_Battle_AllyMeteorLand>(at)) {
    ground->Start_MeteorLand(C_Battle_AllyUnit::UnitApply_MeteorLandDamage, C_Battle_AllyUnit::UnitApply_MeteorLandSize,
                             kind);
  }
}

Routine C_Battle_AllyExplosion::MeteorA_Animation() {
  // Frame 11 at 0.02 seconds each puts the impact about 0.22 seconds after the start.
  return Fall(FramesOf(Assets::SpriteList_MeteorA, 1, 17), 0.02f, 11);
}

Routine C_Battle_AllyExplosion::MeteorB_Animation() {
  // The special value staggers the meteors of a shower: 0 lands at once, 3 after 0.45 seconds.
  co_await Wait(UnitApply_SpecialVar * 0.15f);
  Land();
}

Routine C_Battle_AllyExplosion::MeteorC_AnimationA() {
  // There is no way out of this loop, so it runs until the object's routines are stopped. It only
  // changes the picture; MeteorC_AnimationB moves it.
  for (;;) co_await PlayFrames(*SpriteRenderer_Sky, FramesOf(Assets::SpriteList_MeteorC, 1, 5), 0.07f);
}

Routine C_Battle_AllyExplosion::MeteorC_AnimationB() {
  Object& meteor = SpriteRenderer_Sky->object();
  meteor.SetScale(ApplyExplosionArea * 0.8f);
  Reveal(*SpriteRenderer_Sky);
  for (int i = 1; i <= 22; ++i) {
    // Each step goes 0.22 right and 0.44 down. The first puts the meteor at (-4.66, 9.32) and the
    // last at (-0.04, 0.08), all but on the origin.
    meteor.position = {-4.88f + i * 0.22f, 9.76f - i * 0.44f, -4};
    co_await Wait(0.02f);
  }
  Land();
  // Several at once would strobe the whole screen.
  if (C_Battle_AllyUnit::UnitApply_MeteorNum <= 1) Start(&C_Battle_AllyExplosion::MeteorC_AnimationC);
  Hide(*SpriteRenderer_Sky);
}

Routine C_Battle_AllyExplosion::MeteorC_AnimationC() {
  SpriteRenderer& glow = *SpriteRenderer_EffectGround;
  Reveal(glow);
  co_await Steps(10, Wait(0.025f), [&glow](int i) { glow.color = {1, 1, 0.8f, 0.22f - i * 0.022f}; });
  Hide(glow);
}

Routine C_Battle_AllyExplosion::BlizzardA_Animation() {
  return Fall(FramesOf(Assets::SpriteList_BlizzardA, 1, 17), 0.02f, 11);
}

Routine C_Battle_AllyExplosion::BlizzardB_Animation() {
  // The landing frame is the last one, so the picture is hidden as soon as the blast has begun.
  return Fall(FramesOf(Assets::SpriteList_BlizzardB, 1, 15), 0.032f, 15);
}

}  // namespace spelltide
