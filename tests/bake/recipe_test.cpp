/*
 * Expands short recipes and compares the SVG text, the index lines or the error messages that come
 * out. Expand does the work from a file on disk; Draw and ErrorOf wrap it, one to strip the SVG
 * document away and the other to turn an exception into text.
 */
#include "bake/recipe.h"

#include "scratch_content.h"

namespace bake {
namespace {

class RecipeTest : public ScratchContent {
 protected:
  // Overwrites the same main.art on each call; files written beside it stay, which is how the
  // include tests find theirs.
  std::vector<Sprite> Expand(const std::string& recipe) const {
    Write("art/main.art", recipe);
    return ExpandRecipe(root_ / "art/main.art", root_ / "art", IconSet(root_ / "icons.json"));
  }

  // What `lines` put into a sprite, without the document around it.
  std::string Draw(const std::string& lines) const {
    // The lines sit in an 8 by 6 sprite, so W is 8 and H is 6. What is kept runs from the end of
    // the defs to the last closing svg tag.
    const std::string svg = Expand("@sprite('S', 8, 6)\n" + lines + "\n@end").at(0).svg;
    const size_t start = svg.find("</defs>") + std::string_view("</defs>").size();
    return std::string(Trim(svg.substr(start, svg.rfind("</svg>") - start)));
  }

  std::string ErrorOf(const std::string& recipe) const {
    try {
      Expand(recipe);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(RecipeTest, EvaluatesExpressions) {
  // Some rules the cases pin down: % gives a result that is not negative (-1 % 4 is 3), angles are
  // in degrees, a range includes its end and is empty when it runs backwards, and the branch not
  // chosen is never looked up. Equal arguments give equal random numbers, and equal definitions
  // share an id.
  const std::pair<std::string, std::string> cases[] = {
      {"{10 - 2 - 3 * 2} {-1 % 4} {1 / 3} {-sin(180)} {W / H > 1 && !0}", "2 3 0.3333 0 1"},
      {"{1..1 + 2}|{3..1}|{[i * i for i in 1..4 if i != 3]}", "1 2 3||1 4 16"},
      {"{0 ? missing : 1 ? 'a{pad(7, 3)}' : 'b'}", "a007"},
      {"{mix(#000, #ff8040, .5)} {hsl(-240, 1, .5)} {polar(2, 90)[1]}", "#804020 #00ff00 2"},
      {"{rand(1, 'a') == rand(1, 'a')} {rand(1, 2) == rand(2, 1)}", "1 0"},
      {"{icon('dot')} \\{x}", "M1 2z {x}"},
      {"{def('<a/ >')} {def('<b >')} {def('<a/ >')}", "url(#_0) url(#_1) url(#_0)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Draw(text), expected) << text;
}

TEST_F(RecipeTest, AMacroSeesItsParametersAndItsBlockSeesTheCaller) {
  // The default b is worked out from a, so 1 gives 2. Inside wrap, n is 'outer' and not the loop's
  // 5; the block passed through both macros still prints 5, although twice has an n of its own
  // that is 1. The last call passes no block, so its @yield adds nothing.
  EXPECT_EQ(Draw(R"(
    @let n = 'outer'
    @macro wrap(a, b = a * 2)
      {a} {b} {n}
      @yield
    @end
    @macro twice(n)
      @wrap(n) with
        @yield
      @end
    @end
    @for n in [5]
      @twice(1) with
        block {n}
      @end
      @wrap(b = 0, a = n)
    @end)"),
            "1 2 outer\nblock 5\n5 0 outer");
}

TEST_F(RecipeTest, DeclaresSpritesFromAnIncludedTable) {
  // The ids keep their leading zero. Size 9 matches neither branch, so three rows give two
  // sprites.
  Write("art/lib/kinds.art", "@table kinds\n 01 4\n 02 6\n 03 9\n@end");
  const auto sprites = Expand(R"(
    @include "lib/kinds.art"
    @for id, size in kinds
      @if size == 4
        @sprite("Unit{id}", size, ppu = 50, pivot = [.5, 0])
        @end
      @elif size == 6
        @sprite("Unit{id}", size, size * 2,
                border = [1, 2, 3, 4])
        @end
      @end
    @end)");
  ASSERT_EQ(sprites.size(), 2u);
  // With no height given, the sprite is as high as it is wide.
  EXPECT_EQ(IndexLine(sprites[0], {}), "Unit01 4 4 0 0 1 1 50 0.5 0 0 0 0 0");
  EXPECT_EQ(IndexLine(sprites[1], {}), "Unit02 6 12 0 0 1 1 100 0.5 0.5 1 2 3 4");
}

TEST_F(RecipeTest, ErrorsNameFileAndLine) {
  Write("art/lib.art", "\n@macro broken\n@let x = [1][1]\n@end");
  // An unclosed block is reported where it opens, and endless recursion at the call that began it.
  // In the last case items count from 0, so a list of one has no item 1; the error names the line
  // within the macro first, then the call.
  const std::pair<std::string, std::string> cases[] = {
      {"// A comment.\n\n@let x = y", "main.art:3: unknown name 'y'"},
      {"@let x = (1", "main.art:1: expected ')'"},
      {"\n@for i in 1..2\n@let x = i", "main.art:2: this block has no @end"},
      {"@end", "main.art:1: '@end' closes nothing"},
      {"<g/>", "main.art:1: SVG outside a @sprite"},
      {"@sprite('../S', 8)\n@end", "main.art:1: '../S' is not a resource path"},
      {"@sprite('S', 8, pvot = 1)\n@end", "main.art:1: no parameter named 'pvot'"},
      {"@sprite('S', 8)\n{1 / 0}\n@end", "main.art:2: the result is not a finite number"},
      {"@let x = icon('dit')", "main.art:1: no icon named 'dit'"},
      {"@fn f(x) = f(x)\n@let x = f(1)", "main.art:2: calls nest too deeply"},
      {"@include 'lib.art'\n@broken", "lib.art:3: no item 1 in a list of 1\n  in @broken at "},
  };
  for (const auto& [recipe, expected] : cases) EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, ErrorOf(recipe));
}

}  // namespace
}  // namespace bake
