// A sprite as a recipe declares it, and its way to a PNG file and a line of the sprite index.
#pragma once

#include <array>

#include "bake/support.h"

namespace bake {

inline constexpr char kSpriteIndex[] = "sprites.index";

struct Sprite {
  std::string path;    // Resource path, without extension.
  std::string origin;  // "file:line" of the declaration.
  int width = 0;
  int height = 0;
  double pixels_per_unit = 100;
  std::array<double, 2> pivot = {0.5, 0.5};  // 0..1, y up.
  std::array<double, 4> border = {};         // Nine-slice: left, top, right, bottom.
  bool trim = true;
  std::string svg;  // A whole document.
};

// The part of a sprite that its file holds, from the top left.
struct Crop {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

// Renders the sprite with straight alpha. Throws if its SVG is malformed.
Crop WritePng(const Sprite& sprite, const fs::path& file);

// path width height crop_x crop_y crop_w crop_h pixels_per_unit pivot_x pivot_y left top right bottom
std::string IndexLine(const Sprite& sprite, const Crop& crop);

}  // namespace bake
