/*
 * Pins down the stored forms of progress and battles from the outside: the cipher against the
 * openssl command, the save files against literal text, the cloud text field by field. Several
 * tests start from Sample(), change one thing in a copy and compare whole Progress values, so a
 * stray change elsewhere also shows. FieldsOf and TextOf split and rejoin a cloud text, which lets
 * a test spoil one field or cut the length. The last test feeds randomly edited texts to the fuzz
 * readers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <random>

#include "config.h"
#include "database/aes_crypto.h"
#include "database/progress.h"
#include "database/saved_battle.h"
#include "fuzz/readers.h"

namespace spelltide {
namespace {

// `input` holds no single quote.
std::string OpenSsl(const std::string& options, const std::string& input) {
  // The hex of the first 16 characters serves as both key and IV. An 'A' (65) becomes 41: 65 / 16
  // is 4 and 65 % 16 is 1.
  std::string key;
  for (const char c : config::kSavePassphrase.substr(0, 16))
    key += {"0123456789abcdef"[c / 16], "0123456789abcdef"[c % 16]};
  // printf %s adds no line end, which would otherwise be encrypted with the text.
  const std::string command =
      "printf %s '" + input + "' | openssl enc -aes-128-cbc -base64 -K " + key + " -iv " + key + " " + options;
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

// An empty field between slashes is kept, one after a final slash is lost: "a//b" gives three
// fields, "a/" one.
std::vector<std::string> FieldsOf(const std::string& text) {
  std::vector<std::string> fields;
  std::istringstream stream(text);
  for (std::string field; std::getline(stream, field, '/');) fields.push_back(field);
  return fields;
}

// Needs at least one field, since substr(1) of an empty string throws.
std::string TextOf(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) text += "/" + field;
  return text.substr(1);
}

// The single numbers all differ, so two of them swapped in a format cannot pass unnoticed.
Progress Sample() {
  return {.battle_clock = 412.25f,
          .best_score = 77,
          .points = 1840,
          .science_points = 120,
          .research_points = 4,
          .research_level = 9,
          .endings_seen = 6,
          .ad_stack = 8,
          .area = 7,
          .subject = 5,
          .is_saved = true,
          .sound_on = false,
          .intro_seen = true,
          .stick_location = 3,
          .stick_fixed = 0,
          .stick_size = 1,
          .language = 2,
          .classes = {91, 97},
          .book_abilities = {301, 349},
          .book_artifacts = {151},
          .best_times = {0, 600},
          .practice = {35},
          .research = {0, 2},
          .subjects_owned = {false, true},
          .journal = {0, 11},
          .migrated = {0, 1, 1, 1, 1, 1}};
}

TEST(Cipher, AgreesWithOpenSslBothWays) {
  // The lengths try the padding: 0 bytes still give one block, 16 give two, and 200 give 208, or
  // 280 base64 characters, enough for openssl to break lines without -A.
  for (const std::string& plain :
       {std::string(), std::string("exactly 16 bytes"), std::string("[\"등불\"]"), std::string(200, '7')}) {
    const std::string ours = Z_AESCrypto::AESEncrypt128(plain);
    EXPECT_EQ(ours, OpenSsl("-A", plain));
    EXPECT_EQ(OpenSsl("-A -d", ours), plain);
    EXPECT_EQ(Z_AESCrypto::AESDecrypt128(OpenSsl("", plain)), plain) << "in lines of 64";
  }
}

TEST(Cipher, GivesNothingForWhatItDidNotWrite) {
  // 29 bytes are padded to 32 and give 44 characters. The first 24 decode to 18 bytes, no whole
  // number of blocks; dropping one leaves 43, no multiple of four. The unpadded text ends in 'B'
  // (66), which is no padding length from 1 to 16.
  const std::string good = Z_AESCrypto::AESEncrypt128("a text of more than one block");
  for (const std::string& bad :
       {std::string(), std::string("===="), good.substr(0, 24), good.substr(1), "*" + good.substr(1),
        "=" + good.substr(1), OpenSsl("-A -nopad", "no padding, 16 B")}) {
    EXPECT_EQ(Z_AESCrypto::AESDecrypt128(bad), std::nullopt) << bad;
  }
}

TEST(SaveFormats, FilesAreWrittenByteForByte) {
  Progress progress = Sample();
  // The order is the file's own, not that of the struct, and numbers are quoted too.
  EXPECT_EQ(WriteProgressFile(ProgressFile::SingleValues, progress),
            R"(["412.25","120","8","77","6","1840","4","9","7"])");
  EXPECT_EQ(WriteProgressFile(ProgressFile::GlobalValues, progress),
            R"(["True","False","True","True","True","3","0","1","True","5","2"])");
  EXPECT_EQ(WriteProgressFile(ProgressFile::Classes, progress), "[91,97]");
  EXPECT_EQ(WriteProgressFile(ProgressFile::Migrations, progress), "[0,1,1,1,1,1,0,0,0,0]");
  EXPECT_TRUE(WriteProgressFile(ProgressFile::Subjects, progress).starts_with("[false,true,false,"));
  progress.battle_clock = 12345678;
  EXPECT_TRUE(WriteProgressFile(ProgressFile::SingleValues, progress).starts_with(R"(["1.234568E+07",)"));

  // Decimals are doubles with up to 15 digits. 0.3f widens to 0.30000001192..., and its 15 digits
  // still narrow back to the same float, as the read below checks. Unset slots are written as 0.0.
  const std::string decimals = WriteBattleFile(BattleFile::Decimals, {.decimals = {0, 0.3f, -12, 1e-5, 1e20}});
  EXPECT_TRUE(decimals.starts_with("[0.0,0.300000011920929,-12.0,1E-05,1E+20,0.0,")) << decimals;
  SavedBattle battle;
  ASSERT_TRUE(ReadBattleFile(BattleFile::Decimals, decimals, battle));
  EXPECT_EQ(static_cast<float>(battle.decimals[1]), 0.3f);
  EXPECT_EQ(WriteBattleFile(BattleFile::Mastered, battle), "[]");
}

TEST(SaveFormats, ShortLongAndUntidyFilesAreTakenIn) {
  // `change` tells what reading `stored` does to the sample. The two value files leave alone what
  // is absent or unreadable, while a list replaces the old one. Book abilities lose 0, -1 and
  // duplicates, and each 9 among the migrations ends as 0.
  const struct {
    ProgressFile file;
    const char* stored;
    void (*change)(Progress&);
  } cases[] = {
      {ProgressFile::SingleValues, R"(["3", 50])", [](Progress& p) { p.battle_clock = 3, p.science_points = 50; }},
      {ProgressFile::GlobalValues, R"(["TRUE", true, "True", "junk"])", [](Progress& p) { p.sound_on = true; }},
      {ProgressFile::BestTimes, "[5]", [](Progress& p) { p.best_times = {5}; }},
      {ProgressFile::Subjects, "[]", [](Progress& p) { p.subjects_owned = {}; }},
      {ProgressFile::BookAbilities, "[351,0,351,-1,352]",
       [](Progress& p) {
         p.book_abilities = {351, 352};
       }},
      {ProgressFile::Migrations, "[9,1,0,1,0,1,9,9,9,9,9,9]", [](Progress& p) { p.migrated = {0, 1, 0, 1, 0, 1}; }},
  };
  for (const auto& [file, stored, change] : cases) {
    Progress expected = Sample();
    change(expected);
    EXPECT_EQ(ReadProgressFile(file, stored, Sample()), expected) << stored;
  }

  std::string too_long = "[1";
  for (int i = 0; i < 40; ++i) too_long += ",1";
  EXPECT_EQ(ReadProgressFile(ProgressFile::BestTimes, too_long + "]", {}).value().best_times.back(), 1);
}

TEST(CloudText, HasEveryValueInItsFieldAndReadsBack) {
  const std::string text = WriteCloudText(Sample());
  const std::vector<std::string> fields = FieldsOf(text);
  ASSERT_EQ(fields.size(), 620u);
  EXPECT_TRUE(text.starts_with("412.25/120/8/77/6/1840/True/False/True/True/True/3/0/1/True/5/4/9/7/2/0/")) << text;
  // These fields sit at block edges: classes start at 60 and, with two in use, are filled up with
  // -1 as far as 119; practice follows at 120. The migration flags take the last ten, 610 to 619.
  const std::pair<int, const char*> expected[] = {{31, "600"},   {61, "97"},   {62, "-1"},  {119, "-1"}, {120, "35"},
                                                  {181, "349"},  {280, "151"}, {429, "-1"}, {431, "2"},  {480, "False"},
                                                  {481, "True"}, {531, "11"},  {610, "0"},  {611, "1"}};
  for (const auto& [index, field] : expected) EXPECT_EQ(fields[index], field) << index;
  EXPECT_EQ(ReadCloudText(text), Sample());
  EXPECT_EQ(ReadCloudText(text + "/surplus"), Sample());

  Progress older = Sample();
  older.migrated = {};
  EXPECT_EQ(ReadCloudText(TextOf({fields.begin(), fields.begin() + 610})), older);

  // Classes have 60 fields, so of the numbers 91 to 160 those up to 150 survive and the rest are
  // dropped without an error.
  Progress crowded = Sample();
  crowded.classes.resize(70);
  std::iota(crowded.classes.begin(), crowded.classes.end(), 91);
  EXPECT_EQ(ReadCloudText(WriteCloudText(crowded)).value().classes,
            std::vector(crowded.classes.begin(), crowded.classes.begin() + 60));
}

TEST(CloudText, OneBadFieldOrAWrongLengthRefusesItAll) {
  const std::vector<std::string> good = FieldsOf(WriteCloudText(Sample()));
  // Unlike in the files, one unreadable value discards the whole text. By Sample's values 13 is
  // stick_size, 15 subject, 17 research_level, 18 area and 19 language.
  const std::pair<int, const char*> faults[] = {
      {0, "nan"}, {5, "-1"}, {5, "99999999999"}, {7, "yes"},   {13, "4"},  {15, "6"},    {17, "31"}, {18, "9"},
      {19, "3"},  {31, ""},  {61, "900"},        {280, "401"}, {431, "3"}, {609, "1.5"}, {619, "x"}};
  for (const auto& [index, field] : faults) {
    std::vector<std::string> fields = good;
    fields[index] = field;
    EXPECT_EQ(ReadCloudText(TextOf(fields)), std::nullopt) << index << " = " << field;
  }
  // The migration flags come whole or not at all: 610 fields pass, 611 and 619 do not.
  for (const int count : {2, 609, 611, 619}) {
    std::vector<std::string> fields = good;
    fields.resize(count, "0");
    EXPECT_EQ(ReadCloudText(TextOf(fields)), std::nullopt) << count;
  }
}

// A short and repeatable run of what tools/fuzz does at length.
TEST(Readers, KeepTheirPromisesOnMutatedTexts) {
  constexpr std::string_view kWords[] = {"",     "-",  "9", "99", "2147483647", "1e39", ".5",
                                         "True", "\"", ",", "/",  "[",          "\n",   "\xff"};
  // The standard fixes this generator's output but not that of its distributions, so the bare %
  // keeps the run the same on each platform.
  std::mt19937 random(7);
  for (const fuzz::Reader& reader : fuzz::Readers()) {
    const std::vector<std::string> samples = reader.samples();
    for (const std::string& sample : samples) ASSERT_TRUE(reader.check(sample)) << sample;
    int accepted = 0;
    for (int round = 0; round < 1000; ++round) {
      std::string text = samples[round % samples.size()];
      for (int edits = 1 + random() % 3; edits > 0; --edits) {
        // Drawing a limit first and a place below it favours the front. `at` can equal
        // text.size(), where replace appends; anything beyond would throw.
        const std::size_t reach = 1 + random() % (text.size() + 1);  // the ids are near the front
        const std::size_t at = random() % reach, length = random() % 3;
        text.replace(at, length, kWords[random() % std::size(kWords)]);
      }
      ASSERT_NO_THROW(accepted += reader.check(text)) << reader.name << ": " << text;
    }
    EXPECT_GT(accepted, 0) << reader.name;
  }
}

}  // namespace
}  // namespace spelltide
