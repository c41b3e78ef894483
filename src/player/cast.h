// What the sources that make the mage's attacks share. Bullet_Create is the one way in: it hands each request to the
// table of projectiles or of blasts, and makes the few that fit neither itself.
#pragma once

#include <array>

#include "engine/pool.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "player/ally_unit.h"

namespace spelltide::casting {

inline constexpr float kFreezeTime = 0.7f;

// A cell of the tables: a constant, or one of the mage's statistics as it stands.
class Value {
 public:
  constexpr Value(float constant = 0) : constant_(constant) {}
  constexpr Value(float AllyStats::*statistic) : statistic_(statistic) {}

  float Of(const AllyStats& stats) const { return statistic_ ? stats.*statistic_ : constant_; }

 private:
  float constant_ = 0;
  float AllyStats::*statistic_ = nullptr;
};

// A random factor. The default is 1, and draws nothing.
struct Jitter {
  float low = 1, high = 1;

  float Draw() const { return low == high ? low : Random::Range(low, high); }
};

// Keeps attacks that overlap from lying at one depth.
inline float DepthJitter() { return Random::Range(0.001f, 0.0041f); }

// One request for an attack.
struct Cast {
  C_Battle_AllyUnit& mage;
  BulletId id;
  Vec3 origin;
  Vec2 target;
  float special;

  Hit HitOf(float damage) const { return {.damage = damage, .death_chance = AllyStats::UnitApply_DeathAttackRan}; }

  // Takes an object from the pool and shows it at `at`: in the world, or riding on `holder`. Null if there is none.
  template <class Attack>
  Attack* Place(Pool& pool, Vec3 at, Object* holder = nullptr) const {
    if (pool.empty()) return nullptr;
    Object& parent = holder ? *holder : mage.object().scene().world();
    if (pool[0].parent() != &parent) pool[0].SetParent(parent);
    return pool.Spawn<Attack>(at);
  }
};

enum class Launch {
  Staff,          // from the caster's hand
  Body,           // from his middle
  BodyScattered,  // the same, for great numbers at once
  OverCrowd,      // from the caster, at the crowd's depth whatever his own
  Orbit,          // riding on the mage, out to a place around him
  Wave,           // from the target point, across the field
};

struct Flight {
  Vec3 start;
  Vec2 towards;
  Object* holder = nullptr;
};

Flight PlanFlight(const Cast& cast, Launch launch);

// Each tells whether the kind is one of its table's.
bool CreateProjectile(const Cast& cast);
bool CreateBlast(const Cast& cast);

// A table's rows by id, with null for the ids that it lacks.
template <class Row, std::size_t N>
constexpr auto IndexById(const Row (&rows)[N]) {
  std::array<const Row*, Number(BulletId::Lava) + 1> index{};
  for (const Row& row : rows) index[Number(row.id)] = &row;
  return index;
}

}  // namespace spelltide::casting
