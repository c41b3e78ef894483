/*
 * Walks the canvas from its root and appends the images and texts of live objects to the draw
 * list, parents before children and an image before its object's text, so later quads lie on top.
 * Each child gets its own copy of the painter, so pose, tints and scroll clip pass down the tree
 * but never sideways. An image is cut into filled parts, then fitted or sliced, while a text goes
 * letter by letter; both end in Stamp, which does the clipping.
 */
#include "engine/canvas_view.h"

#include <algorithm>

#include "engine/ui.h"

namespace spelltide {
namespace {

// Rectangles that do not meet give a negative size, which IsEmpty catches: 0..2 and 3..5 give
// 3..2.
Rect Common(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Where `point` of `from` lies when `from` is stretched over `to`.
Vec2 Map(Vec2 point, const Rect& from, const Rect& to) {
  // Divides by the size of `from`, so callers rule out an empty one first. Point 3 of 2..4 lands
  // on 15 in 10..20.
  return {to.min.x + (point.x - from.min.x) / from.size().x * to.size().x,
          to.min.y + (point.y - from.min.y) / from.size().y * to.size().y};
}

Rect Map(const Rect& rect, const Rect& from, const Rect& to) {
  return {Map(rect.min, from, to), Map(rect.max, from, to)};
}

// Written as a negated test so that a NaN size counts as empty too.
bool IsEmpty(const Rect& rect) { return !(rect.size().x > 0 && rect.size().y > 0); }

// Quads cannot be wedges, so a sweep is cut into rows a pixel high, on each side of the middle.
void ForEachSweptRow(const Rect& rect, float degrees, bool clockwise, auto visit) {
  // The sweep starts straight up. The first pass covers the half it enters first, from the top
  // down; the second covers the other half from the bottom up, by mirroring both axes.
  const Vec2 half = rect.size() * 0.5f;
  // Each pass takes up to 180 degrees: 270 fills one half, then leaves 90 for a quarter of the
  // other.
  for (float side = 1; degrees > 0 && side >= -1; side -= 2, degrees -= 180) {
    const float slope = std::tan(std::min(degrees, 180.0f) / kDegreesPerRadian);
    const Vec2 mirror{clockwise ? side : -side, side};
    for (float y = half.y; y > (degrees > 90 ? -half.y : 0); --y) {
      // Where the sweep's edge crosses the middle of this row, kept within the rectangle. At 45
      // degrees the row from 10 down to 9 reaches 9.5 sideways.
      const float edge = std::min(std::abs((y - 0.5f) * slope), half.x);
      const Vec2 a = rect.centre() + Vec2{(y > 0 ? 0 : edge) * mirror.x, y * mirror.y};
      const Vec2 b = rect.centre() + Vec2{(y > 0 && degrees < 90 ? edge : half.x) * mirror.x, (y - 1) * mirror.y};
      // Mirroring can swap the corners, so they are put back in order.
      visit(Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
    }
  }
}

void ForEachFilledPart(const Image& image, const Rect& rect, auto visit) {
  using enum Image::Fill;
  // Negative and NaN amounts become 0, whose empty parts Stamp drops.
  const float amount = image.fill_amount > 0 ? image.fill_amount : 0;
  if (amount >= 1) return visit(rect);
  if (image.fill == FromLeft) return visit(Rect{rect.min, {rect.min.x + rect.size().x * amount, rect.max.y}});
  if (image.fill == FromBottom) return visit(Rect{rect.min, {rect.max.x, rect.min.y + rect.size().y * amount}});
  ForEachSweptRow(rect, 360 * amount, image.fill == Clockwise, visit);
}

// Draws one object; a copy goes on to each of its children.
struct Painter {
  Resources& resources;
  Fonts& fonts;
  DrawList& list;
  Pose pose;
  Color tint, text_tint;
  Rect screen_clip{{}, kScreenSize};

  void Paint(const Object& object) {
    pose = pose * object.LocalPose();
    if (const Button* button = object.Get<Button>()) {
      tint = tint * button->tint();
      if (button->dims_text) text_tint = text_tint * button->tint();
    }
    // Text takes over the images' alpha here, whatever its own was before.
    if (const Opacity* opacity = object.Get<Opacity>()) text_tint.a = tint.a *= opacity->value;
    if (const Image* image = object.Get<Image>()) PaintImage(*image, object.rect());
    if (Text* text = object.Get<Text>()) PaintText(*text, object.rect());
    // Comes after the object's own image and text, so a scroll area clips only its descendants.
    // Nested areas narrow one another.
    if (object.Get<ScrollArea>())
      screen_clip = Common(screen_clip, {pose.At(object.rect().min), pose.At(object.rect().max)});
    for (const Object* child : object.children()) {
      if (child->live()) Painter(*this).Paint(*child);
    }
  }

  // Only what is upright can be clipped.
  Rect LocalClip() const {
    // Mirrored, turned and flattened poses get bounds so wide that nothing is clipped. With scale
    // 2 and origin 100, a screen clip of 100..300 becomes 0..100.
    const bool upright = pose.right.x > 0 && pose.up.y > 0 && pose.right.y == 0 && pose.up.x == 0;
    return upright ? Rect{pose.Inverse(screen_clip.min), pose.Inverse(screen_clip.max)}
                   : Rect{{-1e6f, -1e6f}, {1e6f, 1e6f}};
  }

  // Stretches the sprite's pixels `source` over `target`, and draws what of that lies in `clip`.
  void Stamp(const Sprite& sprite, const Rect& source, const Rect& target, const Rect& clip, Color color) {
    if (IsEmpty(source) || IsEmpty(target)) return;
    // Only the crop has pixels, so the quad shrinks to where they land. With source 0..100, target
    // 0..200 and crop 10..60 they land on 20..120, and a clip ending at 70 leaves 20..70.
    const Rect shown = Common(Common(target, clip), Map(sprite.crop, source, target));
    if (IsEmpty(shown)) return;
    // The shown piece goes back to sprite pixels and then to a fraction of the crop: 20..70 above
    // is pixels 10..35, or 0..0.5.
    list.quads.push_back({&sprite, pose.At(shown.min), pose.right * shown.size().x, pose.up * shown.size().y, color,
                          Map(Map(shown, target, source), sprite.crop, {{0, 0}, {1, 1}})});
  }

  void PaintImage(const Image& image, const Rect& rect) {
    const Color color = image.color * tint;
    if (color.a <= 0 || !resources.Use(image.sprite)) return;
    const Rect clip = LocalClip();
    // A part serves as a clip while the picture is still laid out over the whole `rect`, so
    // filling uncovers it instead of squeezing it.
    ForEachFilledPart(image, rect, [&](const Rect& part) { PaintFitted(image, rect, Common(part, clip), color); });
  }

  void PaintFitted(const Image& image, const Rect& rect, const Rect& clip, Color color) {
    const Sprite& sprite = *image.sprite;
    if (image.fit == Image::Fit::Stretch) return PaintSlices(sprite, rect, clip, color);
    // The smaller ratio keeps the whole sprite inside, the larger one covers the rectangle and
    // `clip` cuts the overhang. A 100x50 sprite in 200x200 becomes 200x100 or 400x200.
    const float wide = rect.size().x / sprite.size.x, high = rect.size().y / sprite.size.y;
    const Vec2 half =
        sprite.size * ((image.fit == Image::Fit::Inside ? std::min(wide, high) : std::max(wide, high)) / 2);
    Stamp(sprite, {{}, sprite.size}, {rect.centre() - half, rect.centre() + half}, clip, color);
  }

  // Without a border, eight of the nine slices are empty.
  void PaintSlices(const Sprite& sprite, const Rect& rect, const Rect& clip, Color color) {
    const auto [left, top, right, bottom] = sprite.border;
    // Borders shrink together when the rectangle cannot hold them: 20 + 20 in a width of 20 gives
    // 0.5, so the middle column is empty. The 1s avoid dividing by zero without a border.
    const float squeeze =
        std::min({1.0f, rect.size().x / std::max(left + right, 1.0f), rect.size().y / std::max(top + bottom, 1.0f)});
    // Neighbouring cuts bound a slice. Corners scale only by `squeeze`, while the slices between
    // them stretch to fill the rest.
    const Vec2 source[] = {{}, {left, bottom}, sprite.size - Vec2{right, top}, sprite.size};
    const Vec2 target[] = {rect.min, rect.min + Vec2{left, bottom} * squeeze, rect.max - Vec2{right, top} * squeeze,
                           rect.max};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const auto slice = [&](const Vec2* cuts) {
          return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
        };
        Stamp(sprite, slice(source), slice(target), clip, color);
      }
    }
  }

  void PaintText(Text& text, const Rect& rect) {
    if (text.text.empty() || text.color.a <= 0) return;
    const TextLayout& layout = text.Layout(fonts);
    if (layout.overflows) list.overflowing.insert(text.text);

    // Letters are sharp only on whole pixels.
    const Vec2 on_screen = pose.At(rect.min);
    // Rounded on the screen and taken back to local space, since Stamp applies the pose again.
    const Vec2 corner = pose.Inverse({std::round(on_screen.x), std::round(on_screen.y)});
    const Rect clip = LocalClip();
    const auto stamp_letters = [&](Vec2 shift, auto color_of) {
      for (const TextLayout::Letter& letter : layout.letters) {
        const Sprite& sprite = letter.glyph->sprite;
        const Vec2 at = corner + letter.pen + letter.glyph->offset + shift;
        Stamp(sprite, sprite.crop, {at, at + sprite.size}, clip, color_of(letter) * text_tint);
      }
    };
    // Stamped first so that it lies under every letter.
    if (text.shadow) stamp_letters({1, -2}, [&](const auto&) { return Black(0.8f * std::min(text.color.a, 1.0f)); });
    stamp_letters({}, [&](const auto& letter) {
      // A tagged letter keeps its own colour but fades with the text: 0.5 of 0.5 gives 0.25.
      return letter.tagged ? letter.tag_color.WithAlpha(letter.tag_color.a * text.color.a) : text.color;
    });
  }
};

}  // namespace

void DrawCanvas(const Object& canvas, Resources& resources, Fonts& fonts, DrawList& list) {
  // The other members keep their defaults: identity pose, white tints and the whole screen as
  // clip.
  Painter{resources, fonts, list}.Paint(canvas);
}

}  // namespace spelltide
