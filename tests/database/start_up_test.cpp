/*
 * Runs the loading scene as a player would meet it and checks what it shows, how long it takes and
 * what it leaves in the DB lists. A restart gives a fresh start, while loading the scene again
 * within one run shows whether the lists are rebuilt or grow.
 */
#include <gmock/gmock.h>

#include "database/database.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using StartUp = GameTest;

TEST_F(StartUp, FadesInFillsTheBarAndOpensTheMenuInTheDevicesLanguage) {
  for (const bool korean : {true, false}) {
    options.korean = korean;
    options.data_directory += "/next";
    Restart();
    EXPECT_EQ(Get("Text_Loading") == "游戏加载中...", !korean);

    std::vector<float> bar;
    int frames = 0;
    // The bar is read before each frame is run, so its first value, 0, is caught as well.
    for (; Get("scene") == "A_Loading"; ++frames) {
      bar.push_back(Get("Img_LoadingBarFront"));
      RunFrames(1);
    }
    EXPECT_THAT(Distinct(bar), ElementsAre(0, 0.25f, 0.4f, 0.6f, 0.7f, 0.85f));
    EXPECT_NEAR(frames * Time::kFrame, 0.42f + 1.85f, 2 * Time::kFrame);
    EXPECT_EQ(DB::Game_SystemLanguage, korean ? kKorean : kEnglish);
    EXPECT_THAT(DB::Sprite_Intro[1]->path, HasSubstr(korean ? "_Kor" : "_Eng"));
    // Hangul in UTF-8 starts with a byte whose top bit is set; an ASCII letter has it clear.
    EXPECT_EQ(DB::Dictionary_Ability.Text(row::kMagicBullet, col::kName)[0] & 0x80, korean ? 0x80 : 0);
  }
}

TEST_F(StartUp, LoadingAgainReplacesTheListsAndDoesNotAddToThem) {
  const auto lists = [] {
    return std::tuple(DB::List_UnitAbilityCh, DB::List_AbilityFunction01, DB::List_AllyAbilityPossible,
                      DB::List_ArtifactGrade_C, DB::Dictionary_UnitAllyMotion[2][1].size(),
                      DB::SpriteDict_UnitMotion_Death[0][12].size());
  };
  Do("until scene \"A_MainMenu\"");
  const auto first = lists();
  DB::Game_IsStart = false;
  game().engine().LoadScene(scene_name::kLoading);
  RunFrames(1);
  Do("until scene \"A_MainMenu\"");
  EXPECT_EQ(lists(), first);
  // Equal sizes would not show entries in the wrong place, so one path is checked against its
  // indexes.
  EXPECT_EQ(DB::Dictionary_UnitAllyMotion[2][1][3]->path, "SpriteData/Sprite_Unit/Unit2Motion_MoveA3");
}

TEST_F(StartUp, AMissingTableIsAnErrorThatNamesIt) {
  Restart();
  EXPECT_THAT([] { Z_CSVReader::Read("Dictionary_Nothing"); },
              ThrowsMessage<TableError>(HasSubstr("Dictionary_Nothing")));
}

}  // namespace
}  // namespace spelltide
