// What the player's pooled attacks have in common: each carries one hit, and deals it to every enemy it touches anew.
#pragma once

#include <stdexcept>

#include "attacks/pooled_effect.h"

namespace spelltide {

class C_Battle_EnemyUnit;
class V_SoundManager;

// More enemies than any attack lives to meet.
inline constexpr float kPierceAll = 999;

// The row of a table of kinds. An id without one is a slip of the caller's.
template <class Row, std::size_t N>
const Row& RowOf(const Row (&table)[N], BulletId id) {
  for (const Row& row : table) {
    if (row.id == id) return row;
  }
  throw std::invalid_argument("this attack has no kind " + std::to_string(Number(id)));
}

// The enemy that `object` is, or null.
C_Battle_EnemyUnit* EnemyOn(const Object& object);

class AllyAttack : public PooledEffect {
 public:
  V_SoundManager* Script_SoundManager = nullptr;

  void OnTouch(Object& other) final;

 protected:
  virtual void Strike(C_Battle_EnemyUnit& enemy);

  // Along its facing, in world units even when it hangs on something scaled.
  void Advance(float distance);

  Hit hit_;
};

}  // namespace spelltide
