// Keeps sprites and glyphs in a few large textures, so that a frame takes a handful of draw calls. A sprite is read
// from the disk when it is first drawn, at the size and in the form (plain or silhouette) that is asked for, and stays
// until Clear. Full-screen pictures get textures of their own.
#pragma once

#include <array>
#include <vector>

#include "engine/resources.h"
#include "platform/sdl.h"
#include "platform/ttf_fonts.h"

namespace spelltide {

class Atlas {
 public:
  static constexpr int kLevels = 3;  // full size, a half and a quarter

  struct Place {
    SDL_Texture* texture = nullptr;
    Vec2 corner, size;  // in texture coordinates, y down
  };

  Atlas(SDL_Renderer& renderer, const Resources& resources, const TtfFonts& fonts);

  Place Find(const Sprite& sprite, int level, bool silhouette);
  void Clear();
  // False only for a renderer that cannot blend that way.
  bool premultiplied() const { return blend_ != SDL_BLENDMODE_BLEND; }

 private:
  struct Entry {
    const Sprite* sprite;
    std::array<Place, 2 * kLevels> places;
  };
  struct Shelf {
    std::size_t page;
    int y, height, used;
  };

  // The first page holds most battles whole, so those after it are smaller.
  int PageHeight(std::size_t page) const { return page == 0 ? page_size_ : page_size_ / 2; }
  OwnedTexture NewTexture(int width, int height) const;
  Place Store(const Sprite& sprite, Pixels pixels);
  Shelf& ShelfFor(int width, int height);

  SDL_Renderer& renderer_;
  const Resources& resources_;
  const TtfFonts& fonts_;
  SDL_BlendMode blend_;
  int page_size_;
  std::vector<Entry> entries_;
  std::vector<OwnedTexture> pages_, pictures_;
  std::vector<Shelf> shelves_;
  std::size_t open_page_ = 0;
  int open_y_ = 0;
};

}  // namespace spelltide
