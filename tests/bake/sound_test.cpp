/*
 * Renders sound effects and music from short text recipes and checks pitch, level, notes, timing
 * and error messages. SoundBake goes on to plan and write real files, and the last test reads the
 * content directory itself to see that the clips on its list have sources.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sndfile.hh>

#include "bake/sound_jobs.h"
#include "bake/sound_recipe.h"
#include "bake/sound_score.h"
#include "scratch_content.h"

namespace bake::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A relative path, so the tests must run from the directory that holds content.
const fs::path kContent = "content/sound";

// At tempo 120 a 2/4 bar holds four eighths and lasts one second, which the times expected below
// rest on.
const std::string kScoreHead = "music 1 tempo=120 metre=2/4\nvoice flute\nvoice harp floor=C3 hold=1\n";
// Two bars: C for the first, then F and G for half a bar each. A note without a length takes the
// one before it, so B5 lasts two eighths like A5.
const std::string kScore = kScoreHead +
                           "figure bass 1:1 5:3\n"
                           "section A C F,G\n"
                           "tune E5:2 G5:1 - | A5:2 B5\n"
                           "play A flute=tune-12 harp=bass\n";

std::vector<int> Keys(const Voice& voice) {
  std::vector<int> keys;
  for (const Note& note : voice.notes) keys.push_back(note.key);
  return keys;
}

TEST(SoundEffect, HasItsPitchAndLevelAndSilentEnds) {
  const Signal tone = RenderEffect(ParseRecipes("effect UI1 usual\nsine A4 len=1 decay=0", "test")[0]);
  int cycles = 0;
  // Counts upward zero crossings over half a second, one for each cycle: 440 Hz gives 220. The
  // window keeps clear of both ends of the tone.
  for (size_t i = Samples(0.1); i < Samples(0.6); ++i) cycles += tone[i] < 0 && tone[i + 1] >= 0;
  EXPECT_NEAR(cycles, 220, 1);
  EXPECT_NEAR(20 * std::log10(Rms(std::span(tone).first(Samples(0.1)))), -19, 0.5);
  // Starting and ending at exactly zero avoids a click.
  EXPECT_EQ(tone.front(), 0);
  EXPECT_EQ(tone.back(), 0);
}

TEST(SoundEffect, SpikySoundKeepsItsHeadroom) {
  const Signal clicks = RenderEffect(ParseRecipes("effect UI1 rare\ncrackle 5 len=0.3", "test")[0]);
  // Crackle is made of short peaks, so the peak is what is checked here and not the average level.
  EXPECT_LT(Peak(clicks), Gain(-3));
}

TEST(SoundEffect, FaultsNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"sine 440 lenght=1", "unknown option lenght"},
      {"sine 440>0", "a frequency must be above 0"},
      {"sine 440 len=0.1 attack=0.2", "the attack"},
      {"notes kazoo C4", "unknown instrument"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ParseRecipes("effect UI1 usual\n" + fault.first, "a.sfx"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("a.sfx:2: " + fault.second)));
  }
}

TEST(SoundScore, TunesTransposeAndFiguresFollowTheChords) {
  const Score score = ParseScore(kScore, "test");
  EXPECT_DOUBLE_EQ(score.seconds, 2);
  // The tune is written an octave higher: E5 is key 76, and tune-12 brings it to 64.
  EXPECT_THAT(Keys(score.voices.at("flute")), ElementsAre(64, 67, 69, 71));
  // The fifth of F is struck again as the fifth of G when the chord changes under it.
  EXPECT_THAT(Keys(score.voices.at("harp")), ElementsAre(48, 55, 53, 60, 62));
  // Bar 2 starts at 1 s and the chord changes two eighths of 0.25 s later, at 1.5 s.
  EXPECT_DOUBLE_EQ(score.voices.at("harp").notes.back().start, 1.5);
}

TEST(SoundScore, RefusesWrongNotesAndBars) {
  // The chords put in front fill two bars of C. So three eighths are one short, F5 does not fit
  // the chord, three bars are too many and one bar is too few.
  const std::pair<std::string, std::string> cases[] = {
      {"tune C5:4 | E5:3", "bar 2 has 3 eighths"},
      {"tune F5:4", "F5 clashes"},
      {"tune C5:4 | C5 | C5", "longer than its chords"},
      {"tune C5:4\nplay A flute=tune", "ends before its chords"},
      {"play A oboe=tune", "unknown voice"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ParseScore(kScoreHead + "section A C C\n" + fault.first, "test"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
  }
}

TEST(SoundScore, TheLastNoteRingsOnIntoTheStartOfTheLoop) {
  const Channels music =
      RenderMusic(ParseScore("music 1 tempo=120 metre=2/4\nvoice flute\n"
                             "section A C C\ntune -:4 | -:2 C5\nplay A flute=tune",
                             "test"));
  // The length is exactly the two bars, with no tail added for the last note, as the clip has to
  // loop in time.
  ASSERT_EQ(music[0].size(), Samples(2));
  EXPECT_NEAR(20 * std::log10(Rms(music[0])), -20, 1.5);
  const std::span<const float> left = music[0];
  // The tune itself is silent until 1.5 s, so sound in the first 200 samples can only be the last
  // note carried round. It must be at least half as loud as the end, or the loop would have an
  // audible gap.
  EXPECT_GT(Rms(left.first(200)), Rms(left.last(200)) / 2);
}

using SoundBake = ScratchContent;

TEST_F(SoundBake, WritesTheSamePlayableFilesEveryTime) {
  Write("a.score", kScore);
  Write("a.sfx", "effect UI1 usual\nnoise len=0.1");
  Plan plan;
  PlanSound(root_, plan);
  for (const char* out : {"one", "two"}) EXPECT_THAT(RunJobs(plan, root_ / out).errors, IsEmpty());

  for (const char* clip : {"SoundData/Sound_BGM1.ogg", "SoundData/Sound_UI1.wav"}) {
    // EXPECT_TRUE on the comparison keeps a mismatch from printing whole binary files.
    EXPECT_TRUE(ReadFile(root_ / "one" / clip) == ReadFile(root_ / "two" / clip)) << clip;
  }
  EXPECT_THAT(ReadFile(root_ / "one" / kSoundIndex),
              testing::StartsWith("SoundData/Sound_BGM1 ogg 2.000\nSoundData/Sound_UI1 wav 0.0"));
  // Room for three seconds in stereo, so that a file longer than the expected two would show up in
  // the frame count.
  Signal decoded(2 * Samples(3));
  SndfileHandle music((root_ / "one/SoundData/Sound_BGM1.ogg").c_str());
  EXPECT_EQ(static_cast<size_t>(music.readf(decoded.data(), Samples(3))), Samples(2));
}

TEST(SoundContent, EveryRequestedClipHasASource) {
  // Clip numbers by category. A number added here needs a source that bakes to Sound_, the
  // category and the number.
  const std::pair<std::string, std::vector<int>> requests[] = {
      {"BGM", {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17}},
      {"UI", {1, 2, 3}},
      {"BulletFire", {1, 2, 3, 4, 6, 8, 14, 15, 16, 19, 31, 33, 36, 37, 40, 43, 44, 49, 51, 52, 56, 57, 59, 61}},
      {"BulletHit", {1, 11}},
      {"Explosion",
       {3, 5, 6, 7, 8, 9, 12, 17, 20, 21, 22, 23, 24, 25, 32, 33, 34, 35, 38, 41, 44, 48, 50, 52, 53, 54, 55, 58, 62}},
      {"Death", {1}},
      {"Blood", {1, 2, 3, 4}},
      {"Etc",
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
  };
  Plan plan;
  PlanSound(kContent, plan);
  EXPECT_THAT(plan.errors, IsEmpty());
  std::set<std::string> clips;
  // The stem drops directory and extension, so either format satisfies a request.
  for (const Job& job : plan.jobs) clips.insert(fs::path(job.output).stem());
  for (const auto& [category, numbers] : requests) {
    for (int n : numbers) EXPECT_TRUE(clips.contains("Sound_" + category + std::to_string(n))) << category << n;
  }
  for (const fs::path& file : FindFiles(kContent, ".score")) {
    // Parsing also throws on a faulty score, so this checks that the real scores are valid as well
    // as long enough.
    EXPECT_GE(ParseScore(ReadFile(file), file.string()).seconds, 45) << file;
  }
}

}  // namespace
}  // namespace bake::sound
