/*
 * Sets off the blasts that enemies leave on the field. SetOff draws an object from the pool and
 * hands it to ExplosionAttack, which looks up the blast's size, prepares picture, sound and
 * damage, and starts the animation. The animation switches the collision box on and off, and a
 * touch in between passes the damage to the mage.
 */
#include "enemies/enemy_explosion.h"

#include "battle/field.h"
#include "battle/pools.h"
#include "database/assets.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

struct Blast {
  int id;
  float side;
};
constexpr Blast kBlasts[] = {{20, 1.075f}, {21, 0.75f}, {22, 0.95f}, {23, 1.35f}, {25, 0.85f}, {55, 1.55f}};

constexpr float kFrameTime = 0.075f;

}  // namespace

void C_Battle_EnemyExplosion::SetOff(Vec2 at, int explosion_id, float damage, float area, Color tint) {
  auto* blast = BattlePools::List_ExplosionEnemy_Empty.Spawn<C_Battle_EnemyExplosion>(AtDepth(at, kFieldDepth));
  // With no object to spare there is neither picture nor damage.
  if (blast) blast->ExplosionAttack(explosion_id, damage, area, tint);
}

void C_Battle_EnemyExplosion::ExplosionAttack(int explosion_id, float damage, float area, Color tint) {
  const Blast* blast = std::ranges::find(kBlasts, explosion_id, &Blast::id);
  // An unknown id must leave here, before the end pointer is read as a blast.
  if (blast == std::end(kBlasts)) return EndUse();

  UnitApply_Damage = damage;
  ResizeBox({blast->side, blast->side});
  // An area of 50 gives a scale of 1.5.
  renderer().object().SetScale(1 + area * 0.01f);
  renderer().color = tint;
  frames_ = FramesOf(Assets::SpriteList_Explosion, explosion_id, 1, 10);
  Script_SoundManager->PlaySound(Sound::Explosion, explosion_id);
  Start(&C_Battle_EnemyExplosion::Explosion_Animation);
}

Routine C_Battle_EnemyExplosion::Explosion_Animation() {
  co_await Show({1, kFrameTime, Box::On});
  // Closes the box after 0.075 seconds if nothing touched it; the remaining frames are only for
  // show.
  box().SetEnabled(false);
  co_await PlayOut(2, kFrameTime);
}

// It listens to the mage alone, or the crowd around him would soak up every blast.
void C_Battle_EnemyExplosion::OnTouch(Object& /*other*/) {
  // Switched off before the damage is dealt, so the same blast can't strike again while its first
  // frame lasts.
  box().SetEnabled(false);
  Script_AllyUnit->Unit_Damage(UnitApply_Damage, C_Battle_AllyUnit::DamageType::Explosion);
}

}  // namespace spelltide
