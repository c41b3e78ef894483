/*
 * Checks text layout and pointer handling without real fonts or a real screen. The text tests lay
 * out strings with glyphs of a fixed width, so the expected sizes and line counts can be worked
 * out by hand. The pointer tests build rectangles on the canvas, push input events and run a frame
 * to have them handled, then read the shared click counter or the scroll position.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/text.h"
#include "support/bare_engine.h"

namespace spelltide {
namespace {

// Every character is half its size wide, and "?" is in no font.
class BlockFonts : public Fonts {
 public:
  const Glyph& Find(char32_t character, int size) override {
    return glyphs_[{character, size}] = {
               .sprite = {.present = character != ' '}, .advance = size / 2.0f, .known = character != '?'};
  }

 private:
  // Find returns references into this map, which stay valid as more glyphs are added.
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

TEST(Text, WrapsThenShrinksThenReportsOverflow) {
  // At size 20 a character is 10 wide, so "aaaa bbbb" fills a box of 90 exactly. In a box of 72 by
  // 20 there is no room for a second line, and the text shrinks to 16, where nine characters of 8
  // fit. Ten characters at size 10 still take 50 of 30, so that one overflows. An unknown
  // character is reported as overflow too, even with room to spare.
  const struct {
    const char* text;
    Vec2 box;
    int size, lines;
    bool overflows;
  } cases[] = {
      {"aaaa bbbb", {90, 20}, 20, 1, false}, {"aaaa bbbb", {50, 50}, 20, 2, false},
      {"aaaa bbbb", {72, 20}, 16, 1, false}, {"aaaa\nbb\n\n", {90, 50}, 20, 2, false},
      {"游戏加载", {25, 50}, 20, 2, false},  {"<color=#00FF00>가나</color>", {20, 20}, 20, 1, false},
      {"aaaaaaaaaa", {30, 20}, 10, 1, true}, {"a?", {90, 20}, 20, 1, true},
  };
  BlockFonts fonts;
  for (const auto& [text, box, size, lines, overflows] : cases) {
    TextLayout layout;
    LayOutText(text, {.font_size = 20}, box, fonts, layout);
    // Letters of one line share a pen height, so the distinct heights count the lines that hold
    // letters.
    std::set<float> baselines;
    for (const auto& letter : layout.letters) baselines.insert(letter.pen.y);
    EXPECT_EQ(std::tuple(layout.font_size, std::ssize(baselines), layout.overflows), std::tuple(size, lines, overflows))
        << text;
  }
}

TEST(Text, ColourTagsNestAndABrokenOneIsShown) {
  BlockFonts fonts;
  TextLayout layout;
  LayOutText("a<color=#FF0000>b<color=#0000FF>c</color>d</color><color=#F", {}, {900, 50}, fonts, layout);
  // Four letters, plus the nine characters of the unfinished tag at the end, which are laid out as
  // text.
  ASSERT_EQ(layout.letters.size(), 13u);
  EXPECT_FALSE(layout.letters[0].tagged);
  EXPECT_EQ(layout.letters[2].tag_color, (Color{0, 0, 1}));
  // The inner closing tag brings back the red of the outer one.
  EXPECT_EQ(layout.letters[3].tag_color, (Color{1, 0, 0}));
}

class PointerTest : public testing::Test {
 protected:
  Object& Rectangle(Object& parent, Vec2 size) {
    Object& object = parent.NewChild("");
    object.size = size;
    return object;
  }
  Button& CountingButton(Object& parent) {
    return Rectangle(parent, {100, 100}).Add<Button>([this] { ++clicks; });
  }

  // From the centre of the screen, upward.
  void Stroke(float pixels = 0) {
    using enum InputEvent::Kind;
    const Vec2 centre = kScreenSize * 0.5f, end = centre + Vec2{0, pixels};
    for (const InputEvent& event : {InputEvent{PointerDown, centre},
                                    {PointerMove, (centre + end) * 0.5f},
                                    {PointerMove, end},
                                    {PointerUp, end}}) {
      engine.Push(event);
    }
    // The whole stroke is handled in this one frame; with no distance it is a plain tap.
    engine.RunFrame();
  }

  BareEngine engine;
  // Must come after engine, which it is initialised from.
  Object& canvas = engine.scene().canvas();
  int clicks = 0;
};

TEST_F(PointerTest, ReachesOnlyTheTopmostThing) {
  Button& button = CountingButton(canvas);
  Rectangle(button.object(), {50, 50}).Add<Image>();
  Image& cover = Rectangle(canvas, kScreenSize).Add<Image>();
  Stroke();
  EXPECT_EQ(clicks, 0);

  cover.blocks_pointer = false;
  Stroke();
  // The stroke lands on the small image inside the button, and the click still reaches the button.
  EXPECT_EQ(clicks, 1);

  // The button reaches 50 up from the centre, so a release at 200 is outside it.
  Stroke(200);  // let go elsewhere
  button.interactable = false;
  Stroke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AScrollAreaTakesOverADragAndStopsAtItsEnds) {
  Object& window = Rectangle(canvas, {300, 300});
  ScrollArea& area = window.Add<ScrollArea>();
  // The content is 400 taller than its window, so its position runs from -200 at the top to 200 at
  // the bottom. A button at 200 in it then starts in the middle of the screen.
  area.content = &Rectangle(window, {300, 700});
  area.ScrollToTop();
  CountingButton(*area.content).object().position.y = 200;
  EXPECT_EQ(area.content->position.y, -200);

  // Four pixels still count as a tap, while forty become a drag that scrolls and cancels the
  // click.
  Stroke(4);
  EXPECT_EQ(clicks, 1);
  Stroke(40);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(area.content->position.y, -200);

  engine.Push({InputEvent::Kind::Wheel, kScreenSize * 0.5f, -50});
  engine.RunFrame();
  EXPECT_EQ(area.content->position.y, 200);
  // With the content at 200 the button sits 400 above the centre, far past the window's edge at
  // 150.
  EXPECT_EQ(TargetAt(canvas, kScreenSize * 0.5f + Vec2{0, 400}), nullptr) << "the button is there, but clipped";
}

TEST_F(PointerTest, SurvivesItsTargetBeingDestroyed) {
  Button& button = CountingButton(canvas);
  engine.Push({InputEvent::Kind::PointerDown, kScreenSize * 0.5f});
  engine.RunFrame();
  button.object().Destroy();
  // A full frame passes after the destruction, so the release arrives when the pressed button is
  // gone.
  engine.RunFrame();
  engine.Push({InputEvent::Kind::PointerUp, kScreenSize * 0.5f});
  engine.RunFrame();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace spelltide
