/*
 * Checks the loudness of the game's sound in two ways. Steady signals go through a Limiter alone,
 * which carries its gain from one Apply to the next. Then a late battle is recorded to a file and
 * judged by its peak, its average level and its size.
 */
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/mix_rules.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using namespace mix;

// A steady stereo signal of that amplitude, `seconds` long.
std::vector<float> Steady(float amplitude, float seconds) {
  // Cast to a whole number before the channels are multiplied in, so the signal never ends halfway
  // through a stereo frame.
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate) * kChannels, amplitude);
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Limiter, KeepsAnySumUnderTheCeilingAndLetsAQuietOnePass) {
  struct Case {
    float amplitude, expected_peak;
  } const kCases[] = {{0.3f, 0.3f}, {0.89f, 0.89f}, {1.5f, kCeiling}, {90.0f, kCeiling}};
  for (const Case& c : kCases) {
    // Each case needs a new limiter, since the gain pulled down by one signal would carry over
    // into the next.
    Limiter limiter;
    std::vector<float> samples = Steady(c.amplitude, 1);
    limiter.Apply(samples);
    EXPECT_NEAR(Peak(samples), c.expected_peak, 1e-5f) << c.amplitude;
  }
}

TEST(Limiter, ComesBackToFullLevelSoonAfterABurst) {
  Limiter limiter;
  std::vector<float> burst = Steady(20, 0.2f);
  limiter.Apply(burst);
  std::vector<float> after = Steady(0.5f, 0.1f);
  limiter.Apply(after);
  EXPECT_LT(after.front(), 0.1f);  // still ducked at first
  std::vector<float> later = Steady(0.5f, 2);
  limiter.Apply(later);
  EXPECT_NEAR(later.back(), 0.5f, 0.01f);
}

using Mixdown = GameTest;

TEST_F(Mixdown, ALateBattleSoundsFullWithoutClipping) {
  Do("battle 91 6");
  Do("invincible on");
  Do("autoplay 240");
  const std::string file =
      (std::filesystem::temp_directory_path() / ("spelltide_mixdown_" + std::to_string(getpid()) + ".wav")).string();
  const nlohmann::json mixed = Do("record " + file + " 20");
  EXPECT_GT(mixed["played"].get<int>(), 100) << mixed;
  EXPECT_LE(mixed["peak_db"].get<float>(), 20 * std::log10(kCeiling) + 0.01f) << mixed;
  EXPECT_GT(mixed["rms_db"].get<float>(), -30) << mixed;  // the music and the spells, not a whisper
  // Twenty seconds of raw float samples; a complete recording is larger by its header.
  EXPECT_GT(std::filesystem::file_size(file), 20u * kRate * kChannels * sizeof(float));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace spelltide
