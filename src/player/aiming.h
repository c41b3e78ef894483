// Where spells go: the search for the nearest enemy, and the random places of those that look for none.
#pragma once

#include <limits>

#include "engine/numbers.h"
#include "engine/object.h"

namespace spelltide {

inline constexpr float kAnyRange = std::numeric_limits<float>::infinity();
// Seconds until a search that found nothing is made again.
inline constexpr float kSearchAgain = 0.1f;

// How far an enemy counts as being. Its depth is part of this, so a range of 15 reaches 5 into the crowd at depth 10.
inline float TargetingMeasure(Vec2 shooter, const Object& enemy) {
  return std::abs(shooter.x - enemy.position.x) + std::abs(shooter.y - enemy.position.y) + enemy.position.z;
}

// The live enemy of least measure, the earliest of equals; null if there is none within `range`. One pass over them
// all. Enemies are pooled, so the result may be kept: a dead one stays where it fell.
const Object* NearestEnemy(const Object& shooter, float range);

// A random point no further than `reach` from the origin on each axis.
Vec2 PointWithin(Vec2 reach);

// A random point in one of the four side strips of a square, which lie from `inner` to `outer` from its centre.
Vec2 PointInSideStrip(float outer, float inner);

// Where plain waves start, from the place that they sweep over.
inline constexpr Vec2 kWaveSource{-4.9f, 8.25f};
// Frost waves close in from seven sides.
inline constexpr Family<Vec2, 1, 7> kFrostWaveSources{{{
    {6.259f, 7.272f},
    {9.588f, -0.359f},
    {5.697f, -7.721f},
    {-2.484f, -9.268f},
    {-8.795f, -3.836f},
    {-8.483f, 4.484f},
    {-1.782f, 9.428f},
}}};

}  // namespace spelltide
