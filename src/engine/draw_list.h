// What the engine hands to the platform each frame: textured parallelograms, far to near.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/resources.h"

namespace spelltide {

struct Quad {
  const Sprite* sprite;
  Vec2 corner, across, up;  // on the screen, from its bottom left
  Color color;
  Rect part{{0, 0}, {1, 1}};  // of the sprite's cropped pixels, y up
  bool silhouette = false;
};

struct DrawList {
  std::vector<Quad> quads;
  std::set<std::string> overflowing;  // every text so far that left its box or lacked a glyph
};

}  // namespace spelltide
