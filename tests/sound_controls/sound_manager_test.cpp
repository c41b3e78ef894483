/*
 * Checks that the sound manager limits how many clips of a category play at once, and when it
 * frees their places, by counting the sounds that the driver reports.
 */
#include "sound_controls/sound_manager.h"

#include "support/game_test.h"

namespace spelltide {
namespace {

class SoundManager : public GameTest {
 protected:
  void SetUp() override { EnterEmptyField(); }

  // How many of the requests were played.
  std::size_t Request(Sound category, int number, int times) {
    // Reading the list also empties it, so the second reading holds just the sounds requested
    // here.
    Do("sounds");
    for (; times > 0; --times) Find<V_SoundManager>().PlaySound(category, number);
    return Do("sounds").size();
  }
};

TEST_F(SoundManager, EachCategoryIsFullAtItsOwnLimitUntilItsClipsHavePlayedOut) {
  EXPECT_EQ(Request(Sound::BulletFire, 1, 30), 20u);
  EXPECT_EQ(Request(Sound::Explosion, 6, 30), 15u);
  EXPECT_EQ(Request(Sound::UI, 1, 30), 30u);
  EXPECT_EQ(Request(Sound::Etc, 66, 1), 0u);

  // With game time stopped the clips don't run out, so five seconds free no place. Once time runs
  // again, the clip's length and a little more frees all 15.
  Time::scale = 0;
  Run(5);
  EXPECT_EQ(Request(Sound::Explosion, 6, 1), 0u);
  Time::scale = 1;
  Run(LoadClip("SoundData/Sound_Explosion6")->seconds + 0.05f);
  EXPECT_EQ(Request(Sound::Explosion, 6, 30), 15u);
}

TEST_F(SoundManager, ASceneChangeGivesTheCountsBack) {
  Request(Sound::Explosion, 6, 15);
  game().engine().LoadScene("A_MainMenu");
  RunFrames(1);
  EXPECT_EQ(Get("SoundEffectLimitNum_Explosion"), 0);
}

}  // namespace
}  // namespace spelltide
