/*
 * Brings loaded progress up to the present rules, in memory only, and tells the caller which files
 * must be written again. Each one-time step is guarded by its own flag in `progress.migrated`,
 * while the repair of the subjects runs by its own test. The steps run in a fixed order, since
 * later ones read what earlier ones changed.
 */
#include "database/migrations.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "database/columns.h"
#include "database/table.h"
#include "engine/numbers.h"

namespace spelltide {
namespace {

// Not one-time: it is tested on every load.
bool RepairSubjects(Progress& progress) {
  // Subjects 0 and 1 need no ownership. If subject 3 is chosen but not owned, subjects 1 to 4 all
  // become owned and 3 stays chosen.
  if (progress.subject < 2 || progress.subjects_owned.at(progress.subject)) return false;
  progress.subjects_owned = {false, true, true, true, true};
  return true;
}

void OpenAllClasses(Progress& progress) { progress.classes = IdRange(row::kFirstClass, row::kLastClass); }

// The old levels come back as the research points that their price would buy today.
void ConvertResearch(Progress& progress, const Table& explanations) {
  constexpr std::int64_t kPriceOfOldLevel = 840;
  constexpr int kMostPoints = 14;
  const auto first = progress.research.begin() + 1, last = progress.research.end();
  // Summed in 64 bits, leaving out element 0. Old levels that total 10 count as 8400, and each of
  // the rows 1 to 14 whose threshold is at most 8400 then gives one point.
  const std::int64_t spent = std::accumulate(first, last, std::int64_t{0}) * kPriceOfOldLevel;
  progress.research = {};
  progress.research_level = 0;
  for (int row = 1; row <= kMostPoints; ++row) {
    if (explanations.Int(row, col::kResearchThreshold) <= spent) ++progress.research_level;
  }
  progress.research_points = progress.research_level;
}

// A battle saved under the old rules cannot go on, so its coins are paid out.
void ClearLateAreas(Progress& progress, SavedBattle& battle) {
  if (battle.integers[SavedBattle::kIsSaved] == 1) {
    battle.integers[SavedBattle::kIsSaved] = 0;
    // Caps the payout so that the sum can't overflow: with room for 50, a battle worth 80 pays 50.
    // A negative amount pays nothing.
    const int room = std::numeric_limits<int>::max() - progress.points;
    progress.points += std::clamp(battle.integers[SavedBattle::kCellPoints], 0, room);
  }
  progress.best_times[5] = 0;
  for (const int entry : {5, 6, 7, 45, 46, 47, 48}) progress.journal[entry] = 0;
}

void CreditEarlyJournal(Progress& progress, const Table& explanations) {
  for (int area = 1; area <= 4; ++area) {
    // A goal of 10 needs a best time of at least 600. Entries that fall short keep their mark.
    if (progress.best_times[area] >= 60 * explanations.Int(area, col::kJournalGoalB)) progress.journal[area] = 1;
  }
}

}  // namespace

Rewrites Migrate(Progress& progress, SavedBattle& battle, const Table& explanations) {
  Rewrites rewrites{.files = {ProgressFile::Migrations}};
  if (RepairSubjects(progress)) rewrites.files.insert(ProgressFile::Subjects);
  // With fewer than two classes nothing is opened, yet the step is still marked as done below and
  // won't run later.
  if (!progress.migrated[kOpenAllClasses] && progress.classes.size() >= 2) {
    OpenAllClasses(progress);
    rewrites.files.insert(ProgressFile::Classes);
  }
  if (!progress.migrated[kConvertResearch]) {
    ConvertResearch(progress, explanations);
    rewrites.files.insert({ProgressFile::SingleValues, ProgressFile::Research});
  }
  // Must come before the journal is credited, or the old third record could still earn entry 3.
  if (!progress.migrated[kClearThirdRecord]) {
    progress.best_times[3] = 0;
    rewrites.files.insert(ProgressFile::BestTimes);
  }
  if (!progress.migrated[kClearLateAreas]) {
    ClearLateAreas(progress, battle);
    rewrites.files.insert({ProgressFile::SingleValues, ProgressFile::BestTimes, ProgressFile::Journal});
    rewrites.autosave = true;
  }
  if (!progress.migrated[kCreditEarlyJournal]) {
    CreditEarlyJournal(progress, explanations);
    rewrites.files.insert(ProgressFile::Journal);
  }
  MarkAllMigrated(progress);
  return rewrites;
}

void MarkAllMigrated(Progress& progress) {
  // Relies on these two being the first and last migration. One added behind them needs the bound
  // moved, or its flag stays unset and it runs on every load.
  for (int migration = kOpenAllClasses; migration <= kCreditEarlyJournal; ++migration) progress.migrated[migration] = 1;
}

}  // namespace spelltide
