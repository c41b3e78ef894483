// A picture in memory: the baker's only contact with Cairo and librsvg. Every operation throws on failure.
#pragma once

#include <cairo.h>

#include <memory>
#include <span>

#include "bake/support.h"

namespace bake {

class Image {
 public:
  Image(int width, int height);  // Transparent.
  explicit Image(const fs::path& png);

  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }
  std::span<const uint32_t> Row(int y) const;  // Premultiplied 0xAARRGGBB.

  void DrawSvg(std::string_view svg);
  void Draw(const Image& source, double x, double y, double scale = 1);

 private:
  explicit Image(cairo_surface_t* surface);

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

}  // namespace bake
