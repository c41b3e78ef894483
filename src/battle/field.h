// How things on the battlefield tell one another apart: by collision layer, and by the number in their name.
#pragma once

#include "engine/collider.h"

namespace spelltide {

namespace layer {
inline constexpr Layers kPlayer = 1 << 0;  // the mage's body
inline constexpr Layers kPickUp = 1 << 1;  // his reach for items
inline constexpr Layers kEnemy = 1 << 2;
inline constexpr Layers kVoid = 1 << 3;    // voids and void zones
inline constexpr Layers kHazard = 1 << 4;  // enemy sub-parts and harmful decorations
inline constexpr Layers kGround = 1 << 5;
}  // namespace layer

namespace object_name {
inline constexpr int kPlayer = 1000;
inline constexpr int kPickUp = 1001;
inline constexpr int kEnemyPart = 7001;
inline constexpr int kGroundGroup = 8000;
inline constexpr int kObstacle = 8001;
inline constexpr int kFirstVoid = 9000;
inline constexpr int kFirstVoidZone = 9500;
inline constexpr int kFirstEnemy = 10000;  // an enemy's slot is its name less this
}  // namespace object_name

// The depth of the player and the crowd.
inline constexpr float kFieldDepth = 10;
// Of what the mage casts on the ground, under the crowd.
inline constexpr float kGroundCastDepth = 50;
// Where pooled things wait, out of sight.
inline constexpr float kParkedDepth = 999;

}  // namespace spelltide
