/*
 * Checks that FramePacer turns uneven display intervals into sixty game frames a second and limits
 * how much it catches up.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace spelltide {
namespace {

TEST(FramePacer, KeepsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    for (int i = 0; i < hertz * 10; ++i) frames += pacer.FramesOwed(1.0 / hertz);
    EXPECT_NEAR(frames, 600, 1) << hertz;
  }
}

TEST(FramePacer, FollowsAJitteryNearSixtyDisplayAndForgivesAStall) {
  FramePacer pacer;
  // The intervals alternate between about 14.7 and 18.7 ms, yet each must owe exactly one frame.
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(pacer.FramesOwed(1 / 59.8 + (i % 2 ? 0.002 : -0.002)), 1);
  EXPECT_EQ(pacer.FramesOwed(3), FramePacer::kMostAtOnce);
  EXPECT_EQ(pacer.FramesOwed(1.0 / 60), 1);
}

}  // namespace
}  // namespace spelltide
