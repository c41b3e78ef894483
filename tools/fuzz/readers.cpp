/*
 * Feeds arbitrary text to the readers of saves, cloud text and tables, and checks what must hold
 * of whatever they accept. Each check returns false for text that is refused and throws through
 * Require when a promise is broken. Accepted progress goes through RequireSafe, which migrates it
 * first and then tests its ranges. The samples are built by the game's own writers where there are
 * such, so they follow the current format.
 */
#include "fuzz/readers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "database/aes_crypto.h"
#include "database/migrations.h"
#include "database/table.h"

namespace spelltide::fuzz {
namespace {

// A logic_error sets a broken promise apart from refused input. Nothing in the fuzz target catches
// it, so the fuzzer stops there and reports the text.
void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

// Built in memory once, so that Migrate needs no resource files. The 15 rows rise in steps of 500,
// from 0 to 7000.
const Table& Explanations() {
  static const Table table = [] {
    std::string text = "ID,연구포인트 누적,일지 조건 값B\n";
    for (int row = 0; row <= 14; ++row) text += "0," + std::to_string(row * 500) + ",6\n";
    return Table("explanations", text);
  }();
  return table;
}

const Table& Abilities() {
  static const Table table = [] {
    std::string text = "이름\n";
    // Gives 477 rows, numbered 0 to 476, which is beyond the highest id in BattleUnderWay.
    for (int row = 0; row <= 476; ++row) text += "Ability\n";
    return Table("abilities", text);
  }();
  return table;
}

// Serves both as the source of samples and as the progress that CheckSave passes in when it reads
// a single file.
Progress Veteran() {
  Progress progress{.battle_clock = 412.5f,
                    .points = 1840,
                    .research_level = 12,
                    .area = 3,
                    .subject = 2,
                    .language = 2,
                    .classes = {91, 97, 114},
                    .book_abilities = {301, 349},
                    .book_artifacts = {151, 200},
                    .best_times = {0, 600, 480},
                    .practice = {100, 35},
                    .research = {0, 2, 1},
                    .subjects_owned = {false, true, true},
                    .journal = {0, 1, 1}};
  MarkAllMigrated(progress);
  return progress;
}

SavedBattle BattleUnderWay() {
  SavedBattle battle{.integers = {1, 2, 0, 0, 0, 11},
                     .decimals = {0, 0.45, 1e-7},
                     .learned = {91, 16, 16, 401},
                     .combinations = {46},
                     .mastered = {16, 17},
                     .offers = {1, 1, 17},
                     .core_offers = {301},
                     .enemy_mix = {11, 12},
                     .special_mix = {0, 23}};
  battle.integers[SavedBattle::kClass] = 91;
  battle.integers[SavedBattle::kLevel] = 4;
  battle.decimals[SavedBattle::kManaCost] = 152.9;
  return battle;
}

// As the menu will find it.
void RequireSafe(Progress progress) {
  // The progress came by value, so the migration changes only this copy.
  SavedBattle battle = BattleUnderWay();
  Migrate(progress, battle, Explanations());
  const auto all_within = [](const auto& values, int least, int most) {
    return std::ranges::all_of(values, [=](int value) { return Within(value, least, most); });
  };
  Require(Within(progress.area, 0, 8) && Within(progress.subject, 1, 5) && Within(progress.language, 0, 2) &&
              Within(progress.stick_size, 1, 3) && Within(progress.stick_location, 1, 3),
          "every choice is one that exists");
  Require(Within(progress.research_level, 0, 30) && all_within(progress.research, 0, 2),
          "research is within its levels");
  // One valid class is enough; other entries may lie outside the range.
  Require(std::ranges::any_of(progress.classes, [](int id) { return Within(id, 91, 114); }), "there is a class");
  Require(progress.points >= 0 && std::isfinite(progress.battle_clock), "the tallies are sound");
  for (const ProgressFile file : kProgressFiles) {
    // Checks that each file is accepted again, not that the values come back equal.
    Require(ReadProgressFile(file, WriteProgressFile(file, progress), progress).has_value(),
            "what was loaded can be saved and loaded again");
  }
}

// The first byte chooses the file, and the rest is what is stored in it.
bool CheckSave(std::string_view text) {
  if (text.empty()) return false;
  // The remainder lets any byte choose a file: progress files come first, then battle files.
  // SaveSamples numbers its texts in the same order, so the two must change together.
  const std::size_t choice =
      static_cast<unsigned char>(text[0]) % (std::size(kProgressFiles) + std::size(kBattleFiles));
  const std::string_view stored = text.substr(1);
  if (choice < std::size(kProgressFiles)) {
    const std::optional<Progress> progress = ReadProgressFile(kProgressFiles[choice], stored, Veteran());
    if (progress) RequireSafe(*progress);
    return progress.has_value();
  }

  const BattleFile file = kBattleFiles[choice - std::size(kProgressFiles)];
  SavedBattle battle, again;
  if (!ReadBattleFile(file, stored, battle)) {
    // Holds only because the battle was fresh before the read.
    Require(battle == SavedBattle{}, "a damaged file changes nothing");
    return false;
  }
  Progress unmigrated;
  // Migration gets a copy, since the checks below need the battle just as it was read.
  SavedBattle old = battle;
  Migrate(unmigrated, old, Explanations());
  Require(unmigrated.points >= 0, "an old battle never costs points");
  // A battle that can be read but not played is refused, which breaks no promise.
  if (!IsPlayable(file, battle, Abilities())) return false;
  Require(ReadBattleFile(file, WriteBattleFile(file, battle), again) && IsPlayable(file, again, Abilities()),
          "a battle that was continued can be saved and continued again");
  return true;
}

std::vector<std::string> SaveSamples() {
  std::vector<std::string> plain, samples;
  for (const ProgressFile file : kProgressFiles) plain.push_back(WriteProgressFile(file, Veteran()));
  for (const BattleFile file : kBattleFiles) plain.push_back(WriteBattleFile(file, BattleUnderWay()));
  for (char choice = 0; const std::string& text : plain) {
    samples.push_back(choice + text);
    // Each text appears plain and encrypted under the same first byte; the number moves on only
    // after the second.
    samples.push_back(choice++ + Z_AESCrypto::AESEncrypt128(text));
  }
  return samples;
}

bool CheckCloud(std::string_view text) {
  const std::optional<Progress> progress = ReadCloudText(text);
  if (!progress) return false;
  RequireSafe(*progress);
  const std::string written = WriteCloudText(*progress);
  const std::optional<Progress> again = ReadCloudText(written);
  // Compares the two written texts and not the input, which may be spelt differently. What has
  // been written once must not change when it is read and written again.
  Require(again && WriteCloudText(*again) == written, "the cloud text survives a round trip");
  return true;
}

std::vector<std::string> CloudSamples() {
  const std::string text = WriteCloudText(Veteran());
  // Only the length counts: ten fields of one digit with their slashes, 20 characters. The second
  // sample is the text without them, so a change to the number or width of these fields must be
  // made here too.
  const std::string_view migrations = "/0/1/1/1/1/1/0/0/0/0";
  return {text, text.substr(0, text.size() - migrations.size())};
}

bool CheckTable(std::string_view text) {
  const Table table("fuzzed", text);
  for (const auto& [column, index] : table.columns()) {
    // Tries the rows just before the first and just after the last.
    Require(!table.Find(-1, column) && !table.Find(table.size(), column), "there are no cells outside the table");
    for (int row = 0; row < table.size(); ++row) {
      const Table::Cell* cell = table.Find(row, column);
      const std::string shown = table.Text(row, column);
      Require(shown.find_first_of("\\\r\n") == shown.npos, "a cell holds no backslash or line break");
      // Number and text must agree exactly: an integer cell of 7 shown as 007 would fail.
      // std::get_if returns null for a null cell, so an absent one passes.
      if (std::get_if<int>(cell))
        Require(std::to_string(table.Int(row, column)) == shown, "an integer reads as itself");
      if (const float* decimal = std::get_if<float>(cell)) Require(std::isfinite(*decimal), "a decimal is finite");
    }
  }
  // A header without rows counts as refused, though its columns were still checked.
  return table.size() > 0;
}

std::vector<std::string> TableSamples() {
  // Packs the awkward cases together: a repeated column name, quoted commas, escaped quotes, an
  // empty cell, signs, a thousands separator, an exponent, mixed line breaks, and rows too short
  // and too long.
  return {
      "ID,이름,값,값\r\n0,\"Ash, and \\\"ember\\\"\",-12,+3\n1,,\"1,200.5\",2e3\n\r,skipped\r2,short\n3,a,1,2,extra\n"};
}

// The fuzz target finds its reader by comparing these names with READER, so they must match what
// the build passes.
constexpr Reader kReaders[] = {
    {"save", CheckSave, SaveSamples},
    {"cloud", CheckCloud, CloudSamples},
    {"table", CheckTable, TableSamples},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

}  // namespace spelltide::fuzz
