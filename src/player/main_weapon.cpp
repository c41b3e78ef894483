// The magic bullet, which fires by itself at the nearest enemy, and the doppelgangers that take it over.
#include "engine/random.h"
#include "player/aiming.h"
#include "player/ally_unit.h"

namespace spelltide {

Routine C_Battle_AllyUnit::Unit_DistanceAttack() { return FireVolleys(object(), UnitApply_MagicBulletASpeed); }

// `rest` is the statistic for the wait between cycles. A whole cycle goes at one enemy, even if it dies meanwhile.
Routine C_Battle_AllyUnit::FireVolleys(Object& shooter, const float& rest) {
  for (;;) {
    const Object* target;
    while (!(target = NearestEnemy(shooter, UnitApply_ShootingRange))) co_await Wait(kSearchAgain);

    for (int volley = 1; volley <= UnitApply_MagicBulletNum; ++volley) {
      for (int shot = 0; shot <= UnitApply_MagicBulletShotNum; ++shot) co_await FireShot(shooter, *target);
      if (Random::Chance(UnitApply_MagicBulletAdditionalFireRan)) {
        co_await Wait(0.04f);
        co_await FireShot(shooter, *target);
      }
      co_await Wait(UnitApply_MagicBulletDSpeed);
    }
    co_await Wait(rest);
  }
}

// One bullet at once and, by chance, a shot of another spell on its heels.
Routine C_Battle_AllyUnit::FireShot(Object& shooter, const Object& target) {
  Bullet_Create(shooter, UnitBase_BulletID, target.position.xy());
  PlayFireSound(UnitBase_BulletID);
  if (!Random::Chance(UnitApply_MagicBulletRandomRan)) co_return;

  const BulletId spirit = BulletID_Spirit == BulletId::Familiar ? BulletId::Spirit : BulletID_Spirit;
  const BulletId stray = Random::Pick(std::array{BulletID_Bomb, BulletID_EnergyBullet, spirit, BulletID_Electric});
  co_await Wait(0.05f);
  Bullet_Create(shooter, stray, target.position.xy());
  PlayFireSound(stray);
}

void C_Battle_AllyUnit::SummonDoppelgangers() {
  Doppelganger_MagicBulletASpeed = UnitApply_MagicBulletASpeed;
  for (Object* clone : Obj_UnitDoppelganger) clone->SetScale(UnitApply_UnitSize);
  if (std::exchange(IsDoppelganger_P, true)) return;

  for (Object* clone : Obj_UnitDoppelganger) clone->SetActive(true);
  Start(&Self::Play_Doppelganger_MotionAll);
  for (int clone = 1; clone <= kDoppelgangers; ++clone) Start(&Self::Play_Doppelganger_Motion, clone);
  for (int clone = 1; clone <= kDoppelgangers; ++clone) Start(&Self::Play_Doppelganger_Attack, clone);
  Stop(&Self::Unit_DistanceAttack);
}

Routine C_Battle_AllyUnit::Play_Doppelganger_Attack(int clone) {
  co_await Wait(Random::Range(0.2f, 1.2f));  // so that the three fall out of step
  co_await FireVolleys(*Obj_UnitDoppelganger[clone], Doppelganger_MagicBulletASpeed);
}

Routine C_Battle_AllyUnit::Play_Doppelganger_Motion(int clone) {
  static constexpr float kShimmer[] = {0.5f, 0.4f, 0.3f, 0.4f};
  SpriteRenderer& figure = *SpriteRenderer_Doppelganger[clone];
  figure.color = White(0.6f);
  co_await Wait(Random::Range(0.2f, 0.8f));
  for (;;) {
    for (const float alpha : kShimmer) {
      figure.color = White(alpha);
      co_await Wait(0.2f);
    }
  }
}

Routine C_Battle_AllyUnit::Play_Doppelganger_MotionAll() {
  for (;;) {
    for (SpriteRenderer* figure : SpriteRenderer_Doppelganger) figure->sprite = Motion_Unit->sprite;
    co_await Wait(0.05f);
  }
}

}  // namespace spelltide
