/*
 * Turns tagged UTF-8 into letters with positions. Parse strips the tags and leaves coloured
 * characters, BreakLines cuts them into index ranges for one font size, and LayOutText repeats
 * that at smaller sizes until the text fits or the limit is reached, then places the glyphs.
 * Text::Layout keeps the result until its input changes. The working lists are static, so two
 * layouts must not run at once.
 */
#include "engine/text.h"

#include <algorithm>
#include <charconv>

namespace spelltide {
namespace {

constexpr float kClosestLines = 1.2f;
constexpr float kBaseline = 0.83f;  // below the top of a line, in font sizes

struct Character {
  char32_t code;
  bool tagged;
  Color color;
};

// Characters from `begin` up to but not including `end`.
struct Line {
  std::size_t begin, end;
  float width;
};

// The text must not be empty. At least one byte is taken, so Parse comes to an end, and a sequence
// cut off by the end of the text is not read past it.
char32_t TakeCodePoint(std::string_view& text) {
  const unsigned char lead = text[0];
  const std::size_t length = std::min<std::size_t>(lead < 0xC0   ? 1
                                                   : lead < 0xE0 ? 2
                                                   : lead < 0xF0 ? 3
                                                                 : 4,
                                                   text.size());
  // The mask drops the length bits of the lead byte. E4 B8 AD has length 3 and mask 0F, which
  // gives 4, then 138, then 4E2D (all hexadecimal).
  char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return code;
}

// Takes <color=#RRGGBB> or <color=#RRGGBBAA> off the front of the text.
bool TakeColorTag(std::string_view& text, std::vector<Color>& open) {
  constexpr std::string_view kStart = "<color=#";
  if (!text.starts_with(kStart)) return false;
  unsigned value = 0;
  // Parsing stops at the first character that is not a hexadecimal digit, and the distance covered
  // tells the number of digits. A number too long for `value` is refused by that count.
  const char* end = std::from_chars(text.data() + kStart.size(), text.data() + text.size(), value, 16).ptr;
  const std::size_t length = end - text.data(), digits = length - kStart.size();
  // Nothing has been taken yet, so a malformed tag appears as ordinary text.
  if ((digits != 6 && digits != 8) || !text.substr(length).starts_with('>')) return false;
  // With eight digits the lowest byte is the opacity: 80 gives 128/255, about half.
  open.push_back(digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.0f));
  text.remove_prefix(length + 1);
  return true;
}

void Parse(std::string_view text, std::vector<Character>& characters) {
  constexpr std::string_view kEndTag = "</color>";
  std::vector<Color> open;
  characters.clear();
  while (!text.empty()) {
    if (text.starts_with(kEndTag)) {
      text.remove_prefix(kEndTag.size());
      // Tags nest, so the enclosing colour returns. An end tag with nothing open is dropped.
      if (!open.empty()) open.pop_back();
    } else if (!TakeColorTag(text, open)) {
      characters.push_back({TakeCodePoint(text), !open.empty(), open.empty() ? Color{} : open.back()});
    }
  }
  // A trailing line break would otherwise add to the height and push centred text up.
  while (!characters.empty() && (characters.back().code == '\n' || characters.back().code == ' '))
    characters.pop_back();
}

// Chinese has no spaces, and may be broken before any ideograph.
bool IsIdeograph(char32_t code) { return code >= 0x4E00 && code <= 0x9FFF; }

void BreakLines(const std::vector<Character>& characters, int size, float room, Fonts& fonts,
                std::vector<Line>& lines) {
  lines.clear();
  for (std::size_t begin = 0; begin < characters.size();) {
    Line line{begin, begin, 0}, at_break = line;
    for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
      const char32_t code = characters[line.end].code;
      // Noted before the character's width is added, so a line that ends here includes neither the
      // character nor its width.
      if (code == ' ' || IsIdeograph(code)) at_break = line;
      line.width += fonts.Find(code, size).advance;
      // A word with no earlier break runs on beyond the room; LayOutText sees the width and tries
      // a smaller size.
      if (line.width > room && at_break.end > begin) {
        line = at_break;
        break;
      }
    }
    lines.push_back(line);
    // The space or line break that ended the line is skipped, but an ideograph begins the next
    // one. In "ab cd" broken at the space, the second line begins at index 3.
    begin = line.end + (line.end < characters.size() && !IsIdeograph(characters[line.end].code));
  }
}

// The part of the spare room that goes before the text.
float Share(Align align) { return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1; }

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts, TextLayout& layout) {
  // Kept from call to call, so that a ticking clock costs no allocation.
  static std::vector<Character> characters;
  static std::vector<Line> lines;
  Parse(text, characters);

  float pitch = 0, height = 0;
  // Large sizes shrink in bigger steps, to save layouts: 48, 45, 43 and so on, then by one below
  // 24. The last size tried is the first at or below half the style's.
  for (int size = std::max(style.font_size, 1);; size -= 1 + size / 24) {
    BreakLines(characters, size, style.wraps ? box.x : INFINITY, fonts, lines);
    pitch = size * std::max(style.line_spacing, kClosestLines);
    // Three lines at size 30 with spacing 1 have a pitch of 36 and a height of 30 + 72 = 102.
    height = size + pitch * (static_cast<float>(lines.size()) - 1);
    layout.font_size = size;
    layout.overflows =
        height > box.y || std::ranges::any_of(lines, [&](const Line& line) { return line.width > box.x; });
    if (!layout.overflows || size <= std::max(style.font_size / 2, 1)) break;
  }

  layout.letters.clear();
  // y runs upwards from the bottom of the box. One centred line of size 30 in a box 100 high has
  // its baseline at 100 - 35 - 24.9 = 40.1.
  float baseline = box.y - (box.y - height) * Share(style.vertical) - layout.font_size * kBaseline;
  for (const Line& line : lines) {
    float x = (box.x - line.width) * Share(style.horizontal);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = fonts.Find(characters[i].code, layout.font_size);
      // Set only after the size is chosen, since shrinking cannot supply a missing glyph.
      layout.overflows |= !glyph.known;
      if (glyph.sprite.present) {
        // Only the stored pen is rounded; `x` keeps its fraction, so the errors do not add up
        // along the line.
        layout.letters.push_back(
            {&glyph, {std::round(x), std::round(baseline)}, characters[i].tagged, characters[i].color});
      }
      x += glyph.advance;
    }
    baseline -= pitch;
  }
}

const TextLayout& Text::Layout(Fonts& fonts) {
  const TextStyle& style = *this;
  // The fonts are not compared, so pass the same ones each time.
  if (text != laid_text_ || style != laid_style_ || object().size != laid_box_) {
    laid_text_ = text;
    laid_style_ = style;
    laid_box_ = object().size;
    LayOutText(text, style, laid_box_, fonts, layout_);
  }
  return layout_;
}

}  // namespace spelltide
