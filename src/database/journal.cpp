/*
 * Reads the journal's columns of DB::Dictionary_Explain, and the player's marks in
 * DB::Array_JournalProgress, for the screens that show entries. Nothing is cached or changed here,
 * so each call reflects the tables as they stand.
 */
#include "database/journal.h"

#include <fmt/format.h>

#include "database/database.h"
#include "database/texts.h"

namespace spelltide {
namespace {

constexpr int kAreaOpenedLabel = 4, kPointsLabel = 5;  // rows of the name table's journal column

int AreaBefore(int entry) { return DB::Dictionary_Explain.Int(entry, col::kJournalRewardArea); }
int Points(int entry) { return DB::Dictionary_Explain.Int(entry, col::kJournalRewardPoints); }

}  // namespace

std::vector<int> JournalIds(int first) {
  // The column holds both counts: row 0 that of the journey, row 1 that of the kills.
  const int count_row = first == row::kFirstKillJournal ? 1 : 0;
  return IdRange(first, first + DB::Dictionary_Explain.Int(count_row, col::kJournalCount) - 1);
}

bool IsJournalComplete(int entry) {
  return DB::Array_JournalProgress.at(entry) >= DB::Dictionary_Explain.Int(entry, col::kJournalGoalA);
}

std::string JournalRewardText(int entry, std::string_view after_area) {
  std::string text;
  // The column names the area before the one that opens: 2 announces area 3, and 0 announces none.
  if (const int before = AreaBefore(entry); before >= 1 && before < row::kAreas) {
    const std::string label = DB::Label(col::kJournal, kAreaOpenedLabel);
    text = Colored("96FF32", fmt::format("{} : {}{}", label, AreaName(before + 1), after_area)) + "\n";
  }
  if (Points(entry) >= 1) {
    text += Colored("50C8C8", fmt::format("{} +{}", DB::Label(col::kJournal, kPointsLabel), Points(entry)));
  }
  return text;
}

// With both rewards set, the text moves down 25 units.
Vec3 JournalTextPlace(int entry) { return {0, AreaBefore(entry) >= 1 && Points(entry) >= 1 ? -315.0f : -290.0f, 0}; }

}  // namespace spelltide
