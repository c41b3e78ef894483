// A projectile aimed at the mage. The battle keeps a small pool of them, though no kind of enemy shoots at present.
#pragma once

#include "attacks/pooled_effect.h"

namespace spelltide {

class C_Battle_AllyUnit;

struct EnemyShot {
  enum class Flight {
    Straight,  // until it hits
    Fading,    // swells and thins out, the sooner the shorter its range
  };

  BulletId id;  // chooses the picture and the hit spark
  Aim aim;
  Flight flight = Flight::Straight;
  float attack = 0;
  float size = 1;
  float speed = 0;  // units a second
  // A direct hit's attack is multiplied by the range over the distance flown, kept within the two factors.
  float range = 0;
  float least_range_factor = 1, most_range_factor = 1;
  float pierce = 0;         // hits that it flies on after
  float pierce_factor = 1;  // on its attack, at each of them
  // With an area above 0 it sets off a blast in place of a direct hit.
  int explosion_id = 0;
  float explosion_area = 0;
};

class C_Battle_EnemyBullet : public PooledEffect {
 public:
  C_Battle_AllyUnit* Script_AllyUnit = nullptr;

  // The object has been placed at the shot's start and activated.
  void BulletAttack(const EnemyShot& shot);

  void OnTouch(Object& other) override;

 private:
  Routine Bullet_Moving();
  Routine Bullet_Moving_Fading();
  Wait Advance();
  void Explode();
  void Strike();

  EnemyShot shot_{};
  float UnitApply_Attack = 0;  // as distance and piercing have left it
};

}  // namespace spelltide
