// A picture in memory, on its way to a texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spelltide {

struct Pixels {
  // Premultiplied by alpha, so that filtering leaves no dark fringe.
  struct Rgba {
    std::uint8_t r, g, b, a;
  };

  int width = 0, height = 0;
  std::vector<Rgba> data;  // top row first

  Pixels() = default;
  Pixels(int width, int height) : width(width), height(height), data(width * height) {}
  // A file that cannot be read is logged, and gives one clear pixel.
  static Pixels Load(const std::string& file);

  Rgba& at(int x, int y) { return data[y * width + x]; }
  Rgba at(int x, int y) const { return data[y * width + x]; }

  Pixels Halved() const;
  void Whiten();
  void Unpremultiply();
};

}  // namespace spelltide
