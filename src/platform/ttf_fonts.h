// The game's typefaces: a Garamond for Latin, with Noto Serif behind it for Hangul, Chinese, marks and figures.
// Each glyph is drawn once for each size it is asked in, and kept.
#pragma once

#include <SDL_ttf.h>

#include <unordered_map>
#include <vector>

#include "engine/text.h"
#include "platform/pixels.h"
#include "platform/sdl.h"

namespace spelltide {

class TtfFonts final : public Fonts {
 public:
  TtfFonts();
  ~TtfFonts() override;

  const Glyph& Find(char32_t character, int size) override;
  // Null for a sprite that is not a glyph.
  const Pixels* PixelsOf(const Sprite& sprite) const;

 private:
  struct Face {
    Owned<TTF_Font, TTF_CloseFont> font;
    float scale;  // evens out the faces' apparent sizes
    float gamma;  // below 1 adds weight: light letters on a dark ground look thinner than they are
    bool (*wanted_for)(char32_t);
  };

  void Draw(const Face& face, char32_t character, int size, Glyph& glyph);

  std::vector<Face> faces_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<const Sprite*, Pixels> pixels_;
};

}  // namespace spelltide
