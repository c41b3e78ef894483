/*
 * Plays a satellite's frames and turns its touches into damage. A touch either sets off a blast
 * that carries the hit or strikes the enemy directly, and the strike briefly replaces the flying
 * frames. Damage, form and pace are read from the mage's shared statistics at each use, so a
 * rebuild reaches satellites already in flight.
 */
#include "player/satellite.h"

#include "attacks/explosion.h"
#include "database/database.h"
#include "enemies/enemy_unit.h"
#include "player/stats.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr int kFlyingFrames = 4, kHitFrame = 4;

}  // namespace

void C_Battle_AllyUnit_Satellite::OnTouch(Object& other) {
  auto* enemy = other.Get<C_Battle_EnemyUnit>();
  if (!enemy) return;
  const Hit hit{AllyStats::UnitApply_SatelliteDamage, AllyStats::Satellite_DeathAttackRan};

  if (const float area = AllyStats::UnitApply_SatelliteExplosionArea; area > 0) {
    C_Battle_AllyExplosion::SetOff(other.position.xy(), {.id = BulletId::SatelliteBlast, .hit = hit, .area = area});
    // The blast deals the hit, so the enemy is not struck directly as well.
    return;
  }

  Script_SoundManager->PlaySound(Sound::Etc, 4);
  // StopAll would also end the sun's rearming, so the sun shows no hit frame.
  if (AllyStats::ApplyID_Satellite != satellite_form::kSun) {
    StopAll();
    Start(&C_Battle_AllyUnit_Satellite::Play_Satellite_MotionAttack);
  }
  enemy->Unit_Damage(hit);
}

void C_Battle_AllyUnit_Satellite::ShowFrame(int frame) {
  SpriteRenderer_Satellite->sprite = DB::SpriteList_UnitSpiritMotion[frame][AllyStats::ApplyID_Satellite];
}

Routine C_Battle_AllyUnit_Satellite::Play_Satellite_Motion() {
  for (int frame = 0;; frame = (frame + 1) % kFlyingFrames) {
    ShowFrame(frame);
    co_await Wait(AllyStats::Satellite_AniDelay);
  }
}

Routine C_Battle_AllyUnit_Satellite::Play_Satellite_MotionAttack() {
  ShowFrame(kHitFrame);
  co_await Wait(0.04f);
  Start(&C_Battle_AllyUnit_Satellite::Play_Satellite_Motion);
}

Routine C_Battle_AllyUnit_Satellite::Play_Satellite_AttackDelay() {
  for (;;) {
    co_await Wait(0.25f);
    BoxCollider_ObjSatellite->Rearm();
  }
}

}  // namespace spelltide
