/*
 * Reads pictures into premultiplied pixels and reshapes them. Halved and Whiten keep the colours
 * premultiplied, while Unpremultiply gives that up and so belongs last.
 */
#include "platform/pixels.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/log.h"
#include "platform/sdl.h"

namespace spelltide {

Pixels Pixels::Load(const std::string& file) {
  const OwnedSurface read(IMG_Load(file.c_str()));
  // This format stores r, g, b, a in that byte order on every machine, which is what lets the rows
  // be read as Rgba.
  const OwnedSurface surface(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface) {
    Log("cannot read " + file + ": " + SDL_GetError());
    return {1, 1};
  }
  Pixels pixels(surface->w, surface->h);
  for (int y = 0; y < pixels.height; ++y) {
    const auto* row = reinterpret_cast<const Rgba*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < pixels.width; ++x) {
      // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
      // division gives 50.
      const auto weighed = [&](int channel) { return static_cast<std::uint8_t>((channel * row[x].a + 127) / 255); };
      pixels.at(x, y) = {weighed(row[x].r), weighed(row[x].g), weighed(row[x].b), row[x].a};
    }
  }
  return pixels;
}

Pixels Pixels::Halved() const {
  Pixels half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // An odd last column or row is averaged with itself: a width of 5 gives 3, and the third
      // pixel takes column 4 twice.
      const int right = std::min(2 * x + 1, width - 1), below = std::min(2 * y + 1, height - 1);
      const auto mean = [&](std::uint8_t Rgba::*channel) {
        const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel + at(2 * x, below).*channel +
                        at(right, below).*channel;
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      half.at(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
    }
  }
  return half;
}

void Pixels::Whiten() {
  for (Rgba& pixel : data) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

void Pixels::Unpremultiply() {
  for (Rgba& pixel : data) {
    // A premultiplied channel is at most its alpha, so the result fits a byte: 51 at alpha 128
    // gives 101.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = pixel.a ? *channel * 255 / pixel.a : 0;
  }
}

}  // namespace spelltide
