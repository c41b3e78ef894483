/*
 * Picks a face for each character and renders it with SDL_ttf into white, premultiplied pixels.
 * Find keeps glyphs by character and size and calls Draw only for new ones. Draw stores the
 * picture under the address of the glyph's sprite, where PixelsOf looks it up. This works because
 * an unordered_map never moves its elements, so glyphs_ must stay a container that keeps
 * addresses.
 */
#include "platform/ttf_fonts.h"

#include <algorithm>
#include <cmath>

namespace spelltide {
namespace {

constexpr const char* kGaramond = "/usr/share/fonts/opentype/ebgaramond/EBGaramond08-Regular.otf";
constexpr const char* kNotoSerif = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc";
constexpr int kKoreanFace = 1, kChineseFace = 2;

// Advances come in whole pixels, so they are measured at a size where that hardly matters.
constexpr int kMeasuringSize = 512;

// The Garamond's own figures are old-style, which read badly as scores and clocks.
bool IsLatin(char32_t c) { return c < 0x2190 && !(c >= '0' && c <= '9') && c != '%' && c != '+'; }
bool IsChinese(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool IsAnything(char32_t) { return true; }

}  // namespace

TtfFonts::TtfFonts() {
  TTF_Init();
  const auto open = [this](const char* file, int index, float scale, float gamma, bool (*wanted_for)(char32_t)) {
    TTF_Font* font = Required(TTF_OpenFontIndex(file, kMeasuringSize, index), std::string("open the font ") + file);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    faces_.push_back({decltype(Face::font)(font), scale, gamma, wanted_for});
  };
  // The order is the preference, so the face that takes anything comes last: 'A' goes to the
  // Garamond, while '7' is refused by the first two and reaches the Korean face.
  open(kGaramond, 0, 1, 0.8f, IsLatin);
  open(kNotoSerif, kChineseFace, 0.92f, 0.55f, IsChinese);
  open(kNotoSerif, kKoreanFace, 0.92f, 0.55f, IsAnything);
}

TtfFonts::~TtfFonts() {
  // The fonts have to be closed while SDL_ttf is still running.
  faces_.clear();
  TTF_Quit();
}

const Glyph& TtfFonts::Find(char32_t character, int size) {
  // The character fills the upper 32 bits and the size the lower: 'A' at 24 is 0x4100000018. A
  // size must not be negative, or its sign would spill into the character.
  const auto [entry, is_new] = glyphs_.try_emplace(std::uint64_t{character} << 32 | size);
  Glyph& glyph = entry->second;
  if (!is_new) return glyph;

  const auto face = std::ranges::find_if(faces_, [&](const Face& face) {
    return face.wanted_for(character) && TTF_GlyphIsProvided32(face.font.get(), character);
  });
  // An unknown character is kept as well, so the faces are searched only once for it.
  glyph.known = face != faces_.end();
  if (glyph.known) Draw(*face, character, size, glyph);
  return glyph;
}

void TtfFonts::Draw(const Face& face, char32_t character, int size, Glyph& glyph) {
  TTF_Font* font = face.font.get();
  const int scaled = std::max(1, static_cast<int>(std::lround(size * face.scale)));
  int advance = 0, left_bearing = 0, top = 0;
  TTF_SetFontSize(font, kMeasuringSize);
  TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
  // An advance of 250 at the measuring size gives 11.72 at 24, where SDL_ttf itself would give
  // whole pixels.
  glyph.advance = static_cast<float>(advance) * scaled / kMeasuringSize;

  // Measuring left the shared font at the large size, so it must be set back before anything is
  // drawn.
  TTF_SetFontSize(font, scaled);
  TTF_GlyphMetrics32(font, character, &left_bearing, nullptr, nullptr, &top, nullptr);
  const OwnedSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  if (!surface) return;
  const auto coverage = [&](int x, int y) {
    // SDL_ttf's blended glyphs are 32-bit ARGB, with coverage in the top byte.
    return reinterpret_cast<const Uint32*>(static_cast<const char*>(surface->pixels) + y * surface->pitch)[x] >> 24;
  };

  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (coverage(x, y) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  // A blank such as a space has no inked pixel: it keeps its advance and gets no picture.
  if (x1 < 0) return;

  // With a clear pixel all round, to filter into.
  Pixels& pixels = pixels_[&glyph.sprite] = Pixels(x1 - x0 + 3, y1 - y0 + 3);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // With gamma 0.55 a coverage of 128 rises to 174, while 0 and 255 stay as they are.
      pixels.at(x - x0 + 1, y - y0 + 1).a =
          static_cast<std::uint8_t>(255 * std::pow(coverage(x, y) / 255.0f, face.gamma));
    }
  }
  pixels.Whiten();

  // The surface starts at the pen and the ascent, unless the glyph reaches beyond those.
  const int pen_x = -std::min(left_bearing, 0), baseline_y = std::max(TTF_FontAscent(font), top);
  // Leads from the pen on the baseline to the picture's lower left corner, clear border included:
  // with the baseline at 20 and the last inked row 19, y is -1.
  glyph.offset = {static_cast<float>(x0 - 1 - pen_x), static_cast<float>(baseline_y - y1 - 2)};
  glyph.sprite.present = true;
  glyph.sprite.size = glyph.sprite.crop.max = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

const Pixels* TtfFonts::PixelsOf(const Sprite& sprite) const {
  const auto found = pixels_.find(&sprite);
  return found == pixels_.end() ? nullptr : &found->second;
}

}  // namespace spelltide
