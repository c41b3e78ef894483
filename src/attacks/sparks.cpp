/*
 * Starts short pooled pictures for hits, muzzle flashes and smoke. Each start method picks the
 * frames by the attack's number, then runs a routine that plays them once and returns the object.
 */
#include "attacks/sparks.h"

#include "battle/pools.h"
#include "database/assets.h"
#include "engine/random.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

struct SparkLook {
  BulletId id;
  float scale;
  bool turned;  // at random
  bool sounds;
};

// Only ids listed here set a scale and rotation or make a sound in BulletHitStart.
constexpr SparkLook kSparks[] = {
    {.id = BulletId::MagicBullet, .scale = 1, .turned = true, .sounds = true},
    {.id = BulletId::InstantKill, .scale = 1, .turned = false, .sounds = true},
    {.id = BulletId::MagicBlade, .scale = 2.5f, .turned = true, .sounds = false},
};

}  // namespace

void C_Battle_BulletHit::ShowAt(Vec3 at, BulletId id) {
  // An empty pool just means no spark, so callers need not check.
  if (auto* spark = BattlePools::List_BulletHit_Empty.Spawn<C_Battle_BulletHit>(at)) spark->BulletHitStart(id);
}

void C_Battle_BulletHit::BulletHitStart(BulletId id) {
  // An id without a row keeps the scale and rotation the object already has, and stays silent.
  if (const auto look = std::ranges::find(kSparks, id, &SparkLook::id); look != std::end(kSparks)) {
    object().SetScale(look->scale);
    object().SetRotation(look->turned ? Random::Int(0, 360) : 0);
    if (look->sounds) Script_SoundManager->PlaySound(Sound::BulletHit, Number(id));
  }
  frames_ = FramesOf(Assets::SpriteList_BulletHit, Number(id), 1, 6);
  Start(&C_Battle_BulletHit::BulletHit_Animation);
}

void C_Battle_BulletHit::BulletHitStart_Electric(BulletId id) {
  object().SetRotation(id == BulletId::InstantKill ? 0 : Random::Int(0, 360));
  Script_SoundManager->PlaySound(Sound::BulletHit, Number(id));
  frames_ = FramesOf(Assets::SpriteList_BulletHit, Number(id), 1, 10);
  Start(&C_Battle_BulletHit::BulletHit_Animation_Electric);
}

void C_Battle_BulletFire::BulletFire(BulletId id) {
  frames_ = FramesOf(Assets::SpriteList_BulletFire, Number(id), 1, 5);
  Start(&C_Battle_BulletFire::Bullet_Animation);
}

void C_Battle_BulletSmoke::Start_BulletSmoke(BulletId id, float angle, Color color) {
  object().SetRotation(angle);
  // The caller's tint is kept but its transparency is dropped, so smoke from a faded bolt still
  // starts opaque.
  renderer().color = color.WithAlpha(1);
  frames_ = FramesOf(Assets::SpriteList_BulletSmoke, Number(id), 1, 4);
  Start(&C_Battle_BulletSmoke::Play_BulletSmoke);
}

}  // namespace spelltide
