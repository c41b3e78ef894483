// The field has no edge: its decorations stand in a three-by-three grid of groups, and when the mage steps into an
// outer group the far ones are carried round to the other side. Nothing else on the field moves.
#pragma once

#include "engine/collider.h"

namespace spelltide {

inline constexpr float kGroundGroupSide = 20;

class C_LandChange : public Behaviour {
 public:
  BoxCollider* BoxCollider_LandDecoGroup = nullptr;

  // Makes this group the centre. Its collider stays off until another is entered.
  void LandChange();
};

}  // namespace spelltide
