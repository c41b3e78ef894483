/*
 * Turns the engine's quads into SDL geometry. Draw asks the atlas for each sprite's place, appends
 * four vertices a quad, gathers neighbours that share a texture into batches, and submits these in
 * order. The buffers stay allocated between frames. A picture is taken with SavePng after Draw and
 * before Present.
 */
#include "platform/renderer.h"

#include <SDL_image.h>

#include "engine/numbers.h"

namespace spelltide {
namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.x), kHeight = static_cast<int>(kScreenSize.y);

// A picture drawn much smaller than it is would sparkle, so a smaller copy is used.
int LevelFor(const Quad& quad, float zoom) {
  const Vec2 source{quad.sprite->crop.size().x * quad.part.size().x, quad.sprite->crop.size().y * quad.part.size().y};
  // Window pixels for each source pixel, on the axis that shrinks less: 200 source pixels drawn 80
  // long at zoom 1 give 0.4, hence level 1.
  const float scale = zoom * std::max(Length(quad.across) / source.x, Length(quad.up) / source.y);
  return scale > 0.52f ? 0 : scale > 0.26f ? 1 : 2;
}

// With premultiplied textures the colour must be weighted too: full red at alpha 0.5 becomes red
// 128, otherwise it stays 255.
SDL_Color Bytes(Color color, bool premultiplied) {
  const float alpha = Clamp(color.a, 0, 1), weight = premultiplied ? alpha : 1;
  const auto byte = [](float share) { return static_cast<Uint8>(share * 255 + 0.5f); };
  return {byte(Clamp(color.r, 0, 1) * weight), byte(Clamp(color.g, 0, 1) * weight), byte(Clamp(color.b, 0, 1) * weight),
          byte(alpha)};
}

}  // namespace

Renderer::Renderer(SDL_Window& window, const Resources& resources, const TtfFonts& fonts, bool vsync)
    : renderer_(Required(SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0), "draw in the window")),
      atlas_(*renderer_, resources, fonts) {
  SDL_RenderSetLogicalSize(renderer_.get(), kWidth, kHeight);
}

void Renderer::Draw(Engine& engine) {
  // The exchange yields the count at the last Draw, so the atlas is emptied once after new scenes
  // open. This has to come before Add, which takes places from the atlas.
  if (std::exchange(scene_drawn_, engine.scenes_opened()) != engine.scenes_opened()) atlas_.Clear();
  float zoom = 1;
  SDL_RenderGetScale(renderer_.get(), &zoom, nullptr);

  vertices_.clear();
  batches_.clear();
  for (const Quad& quad : engine.Draw().quads) Add(quad, zoom);
  // Goes on from the first vertex without indices: 12 indices cover two quads, so the next corner
  // is 8. The list only grows, as its pattern suits any frame.
  for (int corner = static_cast<int>(indices_.size()) / 6 * 4; corner < std::ssize(vertices_); corner += 4) {
    indices_.insert(indices_.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
  }

  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  for (const Batch& batch : batches_) {
    // Indices count from the vertex pointer passed here, so every batch can use the list from its
    // start.
    SDL_RenderGeometry(renderer_.get(), batch.texture, &vertices_[batch.first_quad * 4], batch.quads * 4,
                       indices_.data(), batch.quads * 6);
  }
}

void Renderer::Add(const Quad& quad, float zoom) {
  const Atlas::Place place = atlas_.Find(*quad.sprite, LevelFor(quad, zoom), quad.silhouette);
  // Only neighbours are joined, because sorting by texture would change which quad covers which.
  if (batches_.empty() || batches_.back().texture != place.texture) {
    batches_.push_back({place.texture, static_cast<int>(vertices_.size() / 4), 0});
  }
  ++batches_.back().quads;

  const SDL_Color color = Bytes(quad.color, atlas_.premultiplied());
  for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    // The engine's y grows upwards and SDL's downwards, so both the position and v are flipped:
    // corner {0, 0} of a whole sprite gets v = 1, the picture's bottom.
    const Vec2 at = quad.corner + quad.across * corner.x + quad.up * corner.y;
    const float u = quad.part.min.x + quad.part.size().x * corner.x,
                v = 1 - quad.part.min.y - quad.part.size().y * corner.y;
    // SDL refuses a whole batch for one coordinate that rounding has put outside the texture.
    vertices_.push_back(
        {{at.x, kScreenSize.y - at.y},
         color,
         {Clamp(place.corner.x + place.size.x * u, 0, 1), Clamp(place.corner.y + place.size.y * v, 0, 1)}});
  }
}

void Renderer::SavePng(const std::string& file) {
  const OwnedSurface picture(
      Required(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24), "take a picture"));
  const SDL_Rect all{0, 0, kWidth, kHeight};
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
  }
}

}  // namespace spelltide
