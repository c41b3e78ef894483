/*
 * Draws a sprite's SVG at its declared size, cuts the result down to the visible pixels if
 * trimming is on, and saves that as a PNG. The crop that WritePng returns has to be passed on to
 * IndexLine, which records it beside the full size.
 */
#include "bake/sprite.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/png_file.h"

namespace bake {
namespace {

Crop VisiblePart(const Image& image) {
  int left = image.Width(), top = image.Height(), right = -1, bottom = -1;
  for (int y = 0; y < image.Height(); ++y) {
    const auto row = image.Row(y);
    for (int x = 0; x < std::ssize(row); ++x) {
      // The top byte is alpha; even the faintest pixel counts as visible.
      if (row[x] >> 24 == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // With nothing visible, the default crop of one pixel avoids an image without area.
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

Crop WritePng(const Sprite& sprite, const fs::path& file) {
  Image whole(sprite.width, sprite.height);
  whole.DrawSvg(sprite.svg);
  const Crop crop = sprite.trim ? VisiblePart(whole) : Crop{0, 0, sprite.width, sprite.height};
  Image cropped(crop.width, crop.height);
  cropped.Draw(whole, -crop.x, -crop.y);
  SavePng(cropped, file);
  return crop;
}

std::string IndexLine(const Sprite& sprite, const Crop& crop) {
  return fmt::format("{} {} {} {} {} {} {} {:g} {:g} {:g}", sprite.path, sprite.width, sprite.height, crop.x, crop.y,
                     crop.width, crop.height, sprite.pixels_per_unit, fmt::join(sprite.pivot, " "),
                     fmt::join(sprite.border, " "));
}

}  // namespace bake
