// The player's progress and settings as a value, and its two stored forms: eleven files, and the cloud text.
// Nothing here touches the disk or the global state. A reader takes any text at all, and gives either nothing or
// progress whose ids and levels are safe to index with.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/rows.h"

namespace spelltide {

// Indexes of Progress::migrated.
enum Migration { kOpenAllClasses = 1, kConvertResearch, kClearThirdRecord, kClearLateAreas, kCreditEarlyJournal };

struct Progress {
  float battle_clock = 0, best_score = 0;
  int points = 0, science_points = 0, research_points = 0, research_level = 0;
  int endings_seen = 0, ad_stack = 0, area = 0, subject = 1;

  bool is_saved = false, sound_on = true, intro_seen = false;
  int stick_location = 2, stick_fixed = 0, stick_size = 3;
  int language = 0;  // none chosen yet

  std::vector<int> classes{row::kFirstClass}, book_abilities, book_artifacts;
  std::array<int, 30> best_times{};
  std::array<int, 60> practice{};
  std::array<int, 50> research{};
  std::array<bool, 50> subjects_owned{};
  std::array<int, 80> journal{};
  std::array<int, 10> migrated{};

  bool operator==(const Progress&) const = default;
};

enum class ProgressFile {
  SingleValues,
  GlobalValues,
  BestTimes,
  Classes,
  Practice,
  BookAbilities,
  BookArtifacts,
  Research,
  Subjects,
  Journal,
  Migrations,
};

// Migrations first: they tell which research levels are possible.
inline constexpr ProgressFile kProgressFiles[] = {
    ProgressFile::Migrations, ProgressFile::SingleValues, ProgressFile::GlobalValues,  ProgressFile::BestTimes,
    ProgressFile::Classes,    ProgressFile::Practice,     ProgressFile::BookAbilities, ProgressFile::BookArtifacts,
    ProgressFile::Research,   ProgressFile::Subjects,     ProgressFile::Journal,
};

std::string_view NameOf(ProgressFile file);
// The file's JSON, not yet enciphered.
std::string WriteProgressFile(ProgressFile file, Progress progress);
// `progress` with the stored file read over it; nothing if the file is damaged.
std::optional<Progress> ReadProgressFile(ProgressFile file, std::string_view stored, Progress progress);

// 620 fields joined by "/".
std::string WriteCloudText(Progress progress);
// Also reads the older text of 610 fields, for which every migration is still to run. Surplus fields are ignored.
std::optional<Progress> ReadCloudText(std::string_view text);

}  // namespace spelltide
