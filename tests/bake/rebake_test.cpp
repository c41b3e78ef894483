/*
 * Writes small recipes into a scratch content directory, bakes them, and checks the images, the
 * sprite index and the counts in the report. Output stays in place between calls to Bake within a
 * test, so each expected count depends on the bakes before it.
 */
#include <fmt/format.h>

#include "bake/content.h"
#include "bake/png_file.h"
#include "scratch_content.h"

namespace bake {
namespace {

// The origin is the middle of the 10 by 8 canvas, so the rectangle starts at column 5 - 3 = 2 and
// row 4 - 1 = 3, which gives the "2 3 4 2" in the index. Options land inside the parentheses and
// must bring their own leading comma.
std::string Box(std::string_view path, std::string_view options = "", std::string_view fill = "#f00") {
  return fmt::format("@sprite('{}', 10, 8{})\n<rect x='-3' y='-1' width='4' height='2' fill='{}'/>\n@end\n", path,
                     options, fill);
}

class RebakeTest : public ScratchContent {
 protected:
  // Returns the numbers baked, unchanged, removed and failed.
  std::string Bake(const std::string& recipe, std::string_view only = "") {
    Write("art/main.art", recipe);
    report_ = RunJobs(PlanContent(root_, root_ / "icons.json"), out_, only);
    return fmt::format("{} {} {} {}", report_.baked, report_.unchanged, report_.removed, report_.errors.size());
  }

  std::string Index() const { return ReadFile(out_ / "sprites.index"); }

  Report report_;
};

TEST_F(RebakeTest, CropsAndIndexesSprites) {
  // Declared out of order, yet indexed by name. A border or notrim keeps the whole canvas, and a
  // sprite with nothing visible still gets a 1 by 1 image.
  Bake(Box("D/Whole", ", notrim = true") + Box("D/Box") + Box("D/Frame", ", border = 2") + Box("D/Clear", "", "none"));
  EXPECT_EQ(Index(),
            "D/Box 10 8 2 3 4 2 100 0.5 0.5 0 0 0 0\n"
            "D/Clear 10 8 0 0 1 1 100 0.5 0.5 0 0 0 0\n"
            "D/Frame 10 8 0 0 10 8 100 0.5 0.5 2 2 2 2\n"
            "D/Whole 10 8 0 0 10 8 100 0.5 0.5 0 0 0 0\n");
  const Image box(out_ / "D/Box.png");
  ASSERT_EQ(box.Width(), 4);
  ASSERT_EQ(box.Height(), 2);
  EXPECT_EQ(box.Row(0).front(), 0xffff0000);
  EXPECT_EQ(box.Row(1).back(), 0xffff0000);
}

TEST_F(RebakeTest, PackingKeepsEveryPixelWithinAFewLevels) {
  Image drawn(64, 64);
  drawn.DrawSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><filter id='f'>"
      "<feTurbulence baseFrequency='.1'/></filter><rect width='40' height='64' filter='url(#f)'/>"
      "<circle cx='40' cy='30' r='15' fill='#fa3'/></svg>");
  SavePng(drawn, root_ / "packed.png");
  const Image packed(root_ / "packed.png");
  int worst = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Compares the four 8-bit channels of a pixel one by one.
      for (const int shift : {0, 8, 16, 24}) {
        const int was = drawn.Row(y)[x] >> shift & 255, is = packed.Row(y)[x] >> shift & 255;
        worst = std::max(worst, std::abs(was - is));
      }
    }
  }
  EXPECT_LE(worst, 3);
}

TEST_F(RebakeTest, BakesOnlyWhatChanged) {
  Write("tables/Names.csv", "a,b\n");
  // Two sprites and the copied table make three.
  EXPECT_EQ(Bake(Box("A") + Box("B")), "3 0 0 0");
  EXPECT_EQ(ReadFile(out_ / "Names.csv"), "a,b\n");
  const std::string index = Index();

  // Neither the order of sprites nor a comment counts as a change.
  EXPECT_EQ(Bake("// Moved about.\n" + Box("B") + Box("A")), "0 3 0 0");
  // Both sprites changed, but the filter leaves B alone, so the next full bake still has B to do.
  EXPECT_EQ(Bake(Box("A", "", "#0f0") + Box("B", "", "#0f0"), "A"), "1 0 0 0");
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(Bake(Box("A", "", "#0f0") + Box("B", "", "#0f0")), "1 2 0 0");
  // The pixels stay the same here; a new ppu alone is enough to bake A again.
  EXPECT_EQ(Bake(Box("A", ", ppu = 50", "#0f0") + Box("B", "", "#0f0")), "1 2 0 0");

  fs::remove(out_ / "B.png");
  // B is baked because its file is gone, A is removed because the recipe dropped it, and the table
  // is the one left unchanged.
  EXPECT_EQ(Bake(Box("B", "", "#0f0")), "1 1 1 0");
  EXPECT_FALSE(fs::exists(out_ / "A.png"));
  EXPECT_EQ(Index(), "B 10 8 2 3 4 2 100 0.5 0.5 0 0 0 0\n");
}

TEST_F(RebakeTest, AFailureLosesNothingAndIsReportedUntilMended) {
  Bake(Box("A"));
  // A recipe that cannot be read must not make its earlier sprites look dropped.
  EXPECT_EQ(Bake("@oops"), "0 0 0 1");
  EXPECT_TRUE(fs::exists(out_ / "A.png"));

  EXPECT_EQ(Bake(Box("A") + Box("A")), "0 1 0 1");
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "main.art:4: A.png is already declared", report_.errors.at(0));

  const std::string malformed = Box("A") + "@sprite('B', 4)\n<g x=1/>\n@end\n" + Box("C");
  EXPECT_EQ(Bake(malformed), "1 1 0 1");
  // A and C are now up to date, but B has no good output and so is tried and reported again.
  EXPECT_EQ(Bake(malformed), "0 2 0 1");
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "at: <g x=1/>", report_.errors.at(0));
}

}  // namespace
}  // namespace bake
