/*
 * Finds the place of a sprite in a texture, making it on the first request and remembering it for
 * later ones. Find obtains the pixels, brings them into the wanted size and form and hands them to
 * Store. Store gives a large image its own texture and puts the others on shelves, strips of a
 * page filled from left to right, which ShelfFor picks or opens. Single sprites are never removed;
 * Clear forgets them all, so a Place must not be kept across it.
 */
#include "platform/atlas.h"

#include <algorithm>

namespace spelltide {
namespace {

constexpr int kPageSize = 4096;
constexpr int kLargestPacked = 600 * 600;  // pixels
constexpr int kShelfGrain = 8;

// Adds a margin of one pixel for the filter to read: clear where the sprite was cropped, and a copy of the edge where
// the artist drew right up to it, so that tiles and stretched frames have no seams.
Pixels WithMargin(const Pixels& pixels, const Sprite& sprite) {
  // Sprite y runs up and pixel rows run down, so the top row depends on crop.max.y. If 10 columns
  // are cropped on the left only, left is 1 and right 11: column 0 of the 12 is not written, and
  // column 11 repeats the edge.
  const int left = sprite.crop.min.x == 0 ? 0 : 1, top = sprite.crop.max.y == sprite.size.y ? 0 : 1;
  const int right = pixels.width + (sprite.crop.max.x == sprite.size.x),
            bottom = pixels.height + (sprite.crop.min.y == 0);
  Pixels framed(pixels.width + 2, pixels.height + 2);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      framed.at(x, y) = pixels.at(std::clamp(x - 1, 0, pixels.width - 1), std::clamp(y - 1, 0, pixels.height - 1));
    }
  }
  return framed;
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, const Resources& resources, const TtfFonts& fonts)
    : renderer_(renderer),
      resources_(resources),
      fonts_(fonts),
      blend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  // The custom mode adds the source colour unscaled and so needs premultiplied pixels. Where the
  // renderer refuses it, plain blending is used and Find converts the pixels to match.
  if (SDL_SetRenderDrawBlendMode(&renderer, blend_) != 0) blend_ = SDL_BLENDMODE_BLEND;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(&renderer, &info);
  page_size_ = info.max_texture_width > 0 ? std::min(kPageSize, info.max_texture_width) : kPageSize;
}

Atlas::Place Atlas::Find(const Sprite& sprite, int level, bool silhouette) {
  // The index kept in the sprite counts only if the entry there points back to the same sprite.
  // After Clear an old index may be out of range or belong to another sprite.
  if (sprite.texture < 0 || sprite.texture >= std::ssize(entries_) || entries_[sprite.texture].sprite != &sprite) {
    sprite.texture = static_cast<int>(entries_.size());
    entries_.push_back({&sprite, {}});
  }
  // Plain and silhouette forms alternate by level: the half-size silhouette is 2 * 1 + 1 = 3. A
  // null texture marks a form not made yet.
  Place& place = entries_[sprite.texture].places[2 * level + silhouette];
  if (place.texture) return place;

  const Pixels* glyph = fonts_.PixelsOf(sprite);
  Pixels pixels = glyph ? *glyph : Pixels::Load(resources_.FileOf(sprite));
  for (int i = 0; i < level; ++i) pixels = pixels.Halved();
  if (silhouette) pixels.Whiten();
  if (!premultiplied()) pixels.Unpremultiply();
  return place = Store(sprite, std::move(pixels));
}

void Atlas::Clear() {
  entries_.clear();
  pictures_.clear();
  shelves_.clear();
  // The first page is kept for reuse, and its old pixels are overwritten as new shelves fill.
  pages_.resize(std::min<std::size_t>(pages_.size(), 1));
  open_page_ = open_y_ = 0;
}

OwnedTexture Atlas::NewTexture(int width, int height) const {
  OwnedTexture texture(
      Required(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
               "make a texture"));
  SDL_SetTextureBlendMode(texture.get(), blend_);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

Atlas::Place Atlas::Store(const Sprite& sprite, Pixels pixels) {
  // With pages of 4096, a side above 1024 is enough to get a texture of its own. What is packed
  // therefore fits even the half-height pages.
  if (pixels.width * pixels.height > kLargestPacked || std::max(pixels.width, pixels.height) > page_size_ / 4) {
    SDL_Texture* texture = pictures_.emplace_back(NewTexture(pixels.width, pixels.height)).get();
    SDL_UpdateTexture(texture, nullptr, pixels.data.data(), pixels.width * 4);
    return {texture, {0, 0}, {1, 1}};
  }
  const Pixels framed = WithMargin(pixels, sprite);
  Shelf& shelf = ShelfFor(framed.width, framed.height);
  const SDL_Rect room{shelf.used, shelf.y, framed.width, framed.height};
  shelf.used += framed.width;
  SDL_Texture* page = pages_[shelf.page].get();
  SDL_UpdateTexture(page, &room, framed.data.data(), framed.width * 4);
  const Vec2 pixel{1.0f / page_size_, 1.0f / PageHeight(shelf.page)};
  // The extra 1 steps over the margin, so the place covers only the sprite's own pixels.
  return {page, {(room.x + 1) * pixel.x, (room.y + 1) * pixel.y}, {pixels.width * pixel.x, pixels.height * pixel.y}};
}

// The reference lasts only until another shelf is added, so Store uses it at once.
Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  Shelf* snuggest = nullptr;
  for (Shelf& shelf : shelves_) {
    // A shelf may be only somewhat taller than needed, so that low sprites do not waste high ones:
    // a height of 60 accepts shelves from 60 to 88.
    const bool fits =
        shelf.height >= height && shelf.height <= height * 4 / 3 + kShelfGrain && shelf.used + width <= page_size_;
    if (fits && (!snuggest || shelf.height < snuggest->height)) snuggest = &shelf;
  }
  if (snuggest) return *snuggest;

  // Rounds up to a multiple of 8, 61 to 64, so that sprites of similar height can share the shelf.
  height = (height + kShelfGrain - 1) / kShelfGrain * kShelfGrain;
  if (open_y_ + height > PageHeight(open_page_)) {
    ++open_page_;
    open_y_ = 0;
  }
  // Pages are made when first needed. After Clear the kept first page is found here and not made
  // again.
  if (open_page_ == pages_.size()) pages_.push_back(NewTexture(page_size_, PageHeight(open_page_)));
  shelves_.push_back({open_page_, open_y_, height, 0});
  open_y_ += height;
  return shelves_.back();
}

}  // namespace spelltide
