/*
 * Checks the radial fill of the shade by drawing it at several amounts, in both directions, and
 * asking which points round its centre are covered.
 */
#include "engine/canvas_view.h"
#include "player/mage_test.h"

namespace spelltide {
namespace {

using BadgeTest = MageTest;

TEST_F(BadgeTest, TheShadeSweepsRoundFromTheTop) {
  struct NoFonts : Fonts {
    const Glyph& Find(char32_t, int) override { return blank; }
    Glyph blank;
  } fonts;
  Resources resources(options.resources_directory);
  Image& shade = *mage().Img_CooltimeBarF_Ghost;
  constexpr Vec2 kCentre{100, 100};
  shade.object().position = AtDepth(kCentre, 0);
  // Angles run clockwise from the top: 0 becomes Direction(90), straight up. The point lies 25
  // from the centre.
  const auto covers = [&](float degrees_clockwise) {
    DrawList list;
    DrawCanvas(shade.object(), resources, fonts, list);
    const Vec2 point = kCentre + Direction(90 - degrees_clockwise) * 25;
    return std::ranges::any_of(list.quads, [&](const Quad& quad) {
      return Rect{quad.corner, quad.corner + quad.across + quad.up}.Contains(point);
    });
  };
  for (const float degrees : {0, 45, 90, 135, 180, 225, 270, 315, 360}) {
    shade.fill_amount = degrees / 360;
    // Probes fall at 15, 60, 105 and so on to 330, never on a multiple of 45, so none sits on an
    // edge of the fill.
    for (float probe = 15; probe < 360; probe += 45) {
      shade.fill = Image::Fill::Clockwise;
      EXPECT_EQ(covers(probe), probe < degrees) << probe << " of " << degrees;
      shade.fill = Image::Fill::CounterClockwise;
      EXPECT_EQ(covers(-probe), probe < degrees) << -probe << " of " << degrees;
    }
  }
}

}  // namespace
}  // namespace spelltide
