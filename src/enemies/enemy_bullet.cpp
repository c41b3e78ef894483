/*
 * Flies an enemy's shot and settles what its touch does. BulletAttack keeps a copy of the shot,
 * dresses and aims the pooled object, and starts one of two flight routines. OnTouch then strikes
 * or explodes, and gives the object up once no piercing is left; a fading flight also ends by
 * itself.
 */
#include "enemies/enemy_bullet.h"

#include "attacks/sparks.h"
#include "battle/field.h"
#include "database/assets.h"
#include "enemies/enemy_explosion.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

// However long its range, a fading shot must come back to its pool.
constexpr float kSlowestFade = 0.005f;

}  // namespace

void C_Battle_EnemyBullet::BulletAttack(const EnemyShot& shot) {
  shot_ = shot;
  UnitApply_Attack = shot.attack;
  renderer().sprite = Assets::SpriteList_Bullet[1][Number(shot.id)];
  // Colour and scale are set for every shot because a fading flight leaves the object swollen and
  // transparent.
  renderer().color = White();
  object().SetScale(shot.size);
  TakeAim(shot.aim);
  box().SetEnabled(true);
  Start(shot.flight == EnemyShot::Flight::Fading ? &C_Battle_EnemyBullet::Bullet_Moving_Fading
                                                 : &C_Battle_EnemyBullet::Bullet_Moving);
}

Wait C_Battle_EnemyBullet::Advance() {
  object().MoveForward(shot_.speed * Time::Delta());
  return Wait(0);
}

Routine C_Battle_EnemyBullet::Bullet_Moving() {
  for (;;) co_await Advance();
}

Routine C_Battle_EnemyBullet::Bullet_Moving_Fading() {
  // A range of 3 fades by 0.03 a step and is gone after 34 steps; from about 4.7 upwards the floor
  // holds it to roughly 200.
  const float fade = AtLeast(0.075f - 0.015f * shot_.range, kSlowestFade);
  for (float faded = 0; faded < 1;) {
    co_await Advance();
    faded += fade;
    object().SetScale(object().scale.x * 1.022f);
    renderer().color = White(1 - faded);
  }
  EndUse();
}

void C_Battle_EnemyBullet::OnTouch(Object& /*other*/) {
  shot_.explosion_area > 0 ? Explode() : Strike();
  // Tested before the count goes down, so a pierce of 2 allows three hits.
  if (shot_.pierce <= 0) return EndUse();
  UnitApply_Attack *= shot_.pierce_factor;
  shot_.pierce -= 1;
}

void C_Battle_EnemyBullet::Explode() {
  // The blast takes the shot's original attack, which neither distance nor earlier piercing has
  // changed.
  C_Battle_EnemyExplosion::SetOff(object().position.xy(), shot_.explosion_id, shot_.attack, shot_.explosion_area);
}

void C_Battle_EnemyBullet::Strike() {
  const Vec2 here = object().position.xy();
  // Distance is the sum of both axes, not the straight line: 3 across and 4 up count as 7, so a
  // range of 3.5 gives a factor of 0.5 before clamping. A shot that has not moved takes the
  // largest factor, which avoids dividing by zero.
  const float flown = std::abs(here.x - shot_.aim.from.x) + std::abs(here.y - shot_.aim.from.y);
  const float reach = flown > 0 ? shot_.range / flown : shot_.most_range_factor;
  UnitApply_Attack = Round(UnitApply_Attack * Clamp(reach, shot_.least_range_factor, shot_.most_range_factor));
  C_Battle_BulletHit::ShowAt(AtDepth(here, kFieldDepth), shot_.id);
  Script_AllyUnit->Unit_Damage(UnitApply_Attack);
}

}  // namespace spelltide
