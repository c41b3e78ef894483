/*
 * Drives the on-screen stick with pointer events or the driver's stick command, and checks the
 * direction it gives, the way the mage walks and the picture he shows. Every test starts on an
 * empty field, so nothing else moves him. Settings go through the DB fields and ApplySettings.
 * Input takes effect as frames run, so each step runs some before it looks.
 */
#include "sound_controls/joystick.h"

#include "database/database.h"
#include "player/ally_unit.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using Controller = V_JoyStickController;

class JoystickTest : public GameTest {
 protected:
  void SetUp() override { EnterEmptyField(); }

  // The fields must be written first, as ApplySettings is what carries them over to the stick.
  void Configure(int size, int fixed, int location) {
    DB::Game_JoyStickSize = size;
    DB::Game_JoyStickFix = fixed;
    DB::Game_JoyStickLocation = location;
    Find<V_JoyStickLocation>().ApplySettings();
  }

  void Finger(InputEvent::Kind kind, Vec2 at) {
    game().engine().Push({kind, at});
    RunFrames(3);
  }

  // The motion that the mage's picture belongs to.
  int MotionShown() {
    // Looks for the current sprite among frames 1 to 3 of each motion. The first motion that has
    // it wins, and -1 means that none does.
    for (int motion = 0; motion < std::ssize(DB::Dictionary_ApplyUnitAllyMotion); ++motion) {
      if (Contains(FramesOf(DB::Dictionary_ApplyUnitAllyMotion[motion], 1, 3), mage().Motion_Unit->sprite))
        return motion;
    }
    return -1;
  }

  C_Battle_AllyUnit& mage() { return Find<C_Battle_AllyUnit>(); }
  Object& stick() { return Find<V_JoyStickBackGround>().object(); }
};

TEST_F(JoystickTest, AFloatingStickOfAnySizeComesUpUnderTheFingerAtRest) {
  for (const int size : {1, 2, 3}) {
    Configure(size, 0, 2);
    EXPECT_FALSE(stick().live());
    Finger(InputEvent::Kind::PointerDown, {201, 903});
    EXPECT_TRUE(stick().live());
    // The stick's position is 146 less than the finger's on both axes, whatever the size.
    EXPECT_EQ(stick().WorldPosition().xy(), (Vec2{55, 757}));
    EXPECT_EQ(Controller::_moveVector, Vec2{}) << size;
    Finger(InputEvent::Kind::PointerUp, {201, 903});
  }
}

TEST_F(JoystickTest, OnlyTheDirectionCounts) {
  Finger(InputEvent::Kind::PointerDown, {300, 400});
  // The direction has length 1, so the finger goes to (303, 404) and then to (540, 720). Both must
  // move him 3.296 in a second, his bare speed.
  for (const float push : {5, 400}) {
    Finger(InputEvent::Kind::PointerMove, Vec2{300, 400} + Vec2{0.6f, 0.8f} * push);
    const Vec2 start = mage().object().position.xy();
    Run(1);
    EXPECT_LT(Length(mage().object().position.xy() - start - Vec2{0.6f, 0.8f} * 3.296f), 0.07f) << push;
  }
}

TEST_F(JoystickTest, AFixedStickAnswersOnlyWhereItStands) {
  Configure(3, 1, 3);
  Finger(InputEvent::Kind::PointerDown, {200, 214});
  EXPECT_EQ(Controller::_moveVector, Vec2{});
  Finger(InputEvent::Kind::PointerUp, {200, 214});
  Finger(InputEvent::Kind::PointerDown, {400, 214});
  // The touch at 400 is left of the stick and level with it, so it gives a pure left. The one at
  // 200 was too far away to count.
  EXPECT_EQ(Controller::_moveVector, (Vec2{-1, 0}));
  Finger(InputEvent::Kind::PointerUp, {400, 214});
  EXPECT_EQ(Controller::_moveVector, Vec2{});
  // Lifting the finger clears the vector but keeps the last direction, and a fixed stick stays in
  // view.
  EXPECT_EQ(Controller::_moveVectorLast, (Vec2{-1, 0}));
  EXPECT_TRUE(stick().live());
}

TEST_F(JoystickTest, HeWalksInEightDirectionsAndStandsAsHeLastFaced) {
  // There are eight walking motions but two standing ones: 9 after walking up or diagonally up, 0
  // after the rest. The slight slope of "1 0.2" counts as plain right, so he stands in 0 after it.
  const struct {
    const char* stick;
    int walking, standing;
  } cases[] = {{"0 1", 1, 9},      {"0 -1", 4, 0},  {"0.6 0.8", 2, 9}, {"1 -1", 5, 0},
               {"-0.6 0.8", 3, 9}, {"-1 -1", 6, 0}, {"1 0.2", 7, 0},   {"-1 0", 8, 0}};
  for (const auto& c : cases) {
    Do(std::string("stick ") + c.stick);
    Run(0.1f);
    EXPECT_EQ(MotionShown(), c.walking) << c.stick;
    Do("stick 0 0");
    Run(0.1f);
    EXPECT_EQ(MotionShown(), c.standing) << c.stick;
  }
}

TEST_F(JoystickTest, StandingHeCyclesHisThreeFramesEveryEightyMilliseconds) {
  // A step downwards first, so that he comes to rest in motion 0, the one frame_shown looks in.
  Do("stick 0 -1");
  Run(0.1f);
  Do("stick 0 0");
  Run(0.2f);
  const auto frame_shown = [&] {
    for (int frame = 1; frame <= 3; ++frame) {
      if (DB::Dictionary_ApplyUnitAllyMotion[0][frame] == mage().Motion_Unit->sprite) return frame;
    }
    return 0;
  };
  std::vector<std::pair<int, float>> changes;  // frame, and when it came
  int last = frame_shown();
  for (int frames = 1; frames <= 60; ++frames) {
    RunFrames(1);
    if (const int frame = frame_shown(); frame != last) changes.emplace_back(last = frame, frames * Time::kFrame);
  }
  // One second has room for 12.5 changes of 0.08 seconds, so 12 or 13 fit, depending on where in
  // the cycle the count begins.
  ASSERT_GE(changes.size(), 12u);
  ASSERT_LE(changes.size(), 13u);
  for (std::size_t i = 1; i < changes.size(); ++i) {
    // The frames run 1, 2, 3 and back to 1. A change is noticed at the end of a frame, hence the
    // tolerance of one frame.
    EXPECT_EQ(changes[i].first, changes[i - 1].first % 3 + 1);
    EXPECT_NEAR(changes[i].second - changes[i - 1].second, 0.08f, Time::kFrame);
  }
}

}  // namespace
}  // namespace spelltide
