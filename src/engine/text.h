// A text on the canvas: UTF-8 with "\n" and <color=#RRGGBB>..</color> tags. It wraps at its object's rectangle and then
// shrinks, down to half its size, to stay inside. It is laid out again only when something about it has changed.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/resources.h"

namespace spelltide {

struct Glyph {
  Sprite sprite;  // white; not present for a blank
  Vec2 offset;    // of the sprite's bottom left corner from the pen on the baseline
  float advance = 0;
  bool known = true;
};

class Fonts {
 public:
  virtual ~Fonts() = default;
  // From the first font that has the character. The reference stays valid.
  virtual const Glyph& Find(char32_t character, int size) = 0;
};

enum class Align { Start, Centre, End };  // left to right, or top to bottom

struct TextStyle {
  int font_size = 30;
  float line_spacing = 1;  // lines are this many times the font size apart, and never closer than 1.2
  Align horizontal = Align::Centre;
  Align vertical = Align::Centre;
  bool wraps = true;

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Letter {
    const Glyph* glyph;
    Vec2 pen;  // from the box's bottom left corner
    bool tagged;
    Color tag_color;
  };
  std::vector<Letter> letters;
  int font_size = 0;
  bool overflows = false;  // it is outside its box even at the smallest size, or a glyph is missing
};

void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts, TextLayout& layout);

class Text final : public Component, public TextStyle {
 public:
  std::string text;
  Color color;
  bool shadow = false;  // for texts that stand on the battlefield or a picture

  const TextLayout& Layout(Fonts& fonts);

 private:
  TextLayout layout_;
  std::string laid_text_;
  TextStyle laid_style_;
  Vec2 laid_box_;
};

}  // namespace spelltide
