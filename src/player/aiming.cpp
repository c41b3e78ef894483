/*
 * Chooses where spells go, either by one scan of the enemy slots or by uniform random draws;
 * nothing is kept between calls.
 */
#include "player/aiming.h"

#include "battle/battle_manager.h"
#include "engine/random.h"

namespace spelltide {

const Object* NearestEnemy(const Object& shooter, float range) {
  const Vec2 from = shooter.WorldPosition().xy();
  const Object* nearest = nullptr;
  float least = kAnyRange;
  for (const int slot : C_Battle_Manager::List_BattleUnitEnemy) {
    const Object* enemy = C_Battle_Manager::List_Transform_ObjEGUnit[slot];
    const float measure = TargetingMeasure(from, *enemy);
    if (measure < least) {
      least = measure;
      nearest = enemy;
    }
  }
  // With no enemies `least` is still infinite, so even an unlimited range passes the test and
  // returns the null that `nearest` began with.
  return least <= range ? nearest : nullptr;
}

Vec2 PointWithin(Vec2 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}; }

// The strips overlap at the corners, so a point there is drawn more often than one along a side.
Vec2 PointInSideStrip(float outer, float inner) {
  const Rect strips[] = {
      {{-outer, -outer}, {-inner, outer}},
      {{inner, -outer}, {outer, outer}},
      {{-outer, -outer}, {outer, -inner}},
      {{-outer, inner}, {outer, outer}},
  };
  const Rect strip = strips[Random::Int(0, 4)];
  return {Random::Range(strip.min.x, strip.max.x), Random::Range(strip.min.y, strip.max.y)};
}

}  // namespace spelltide
