/*
 * Checks the resource directory as a whole for size and duplicate files, then draws one frame to
 * see how a silhouetted sprite gets its sheath. The first test reads the files straight from disk,
 * the second looks at the quads that the engine hands out.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/sprite_renderer.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using ResourcesTest = GameTest;

TEST_F(ResourcesTest, StayUnderSixtyMegabytesAndHoldNoCopies) {
  std::unordered_map<std::string, std::filesystem::path> files_by_bytes;
  std::size_t total = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.resources_directory)) {
    if (!file.is_regular_file()) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
    total += file.file_size();
    // The whole content is the key, so two empty files also count as copies. On a duplicate,
    // emplace keeps the earlier entry, and the message can name both files.
    const auto [first, is_new] = files_by_bytes.emplace(std::move(bytes).str(), file.path());
    EXPECT_TRUE(is_new) << file.path() << " is a copy of " << first->second;
  }
  EXPECT_GT(total, 0u);
  EXPECT_LT(total, 60'000'000u);
}

TEST_F(ResourcesTest, ASheathIsDrawnOverItsSpriteInItsOwnColours) {
  EnterEmptyField();
  const Sprite* beam = LoadSprite("SpriteData/Sprite_Bullet/Incinerate13_03");
  auto& renderer = scene().world().NewChild("Beam", {0, 0, 1}).Add<SpriteRenderer>(beam, Color{1, 0, 0, 0.5f});
  renderer.shader = Shader::Silhouette;

  const auto& quads = game().engine().Draw().quads;
  // If the beam is missing or drawn last, the index lies past the end and at() throws.
  const Quad& next = quads.at(std::ranges::find(quads, beam, &Quad::sprite) - quads.begin() + 1);
  EXPECT_EQ(next.sprite->path, beam->path + "_Sheath");
  // The renderer's green is 0, so a 1 here shows that the tint is dropped while the alpha of 0.5
  // is kept.
  EXPECT_EQ(next.color.g, 1);
  EXPECT_EQ(next.color.a, 0.5f);
  EXPECT_FALSE(next.silhouette);
}

}  // namespace
}  // namespace spelltide
