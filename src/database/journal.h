// Readings of the journal's entries that the menu and the screens after a battle share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/rows.h"
#include "engine/geometry.h"

namespace spelltide {

// The journal has two parts, the journey and the kills, and each goes by the id of its first entry.
inline constexpr int kJournalParts[] = {1, row::kFirstKillJournal};
std::vector<int> JournalIds(int first);

bool IsJournalComplete(int entry);

// A line for the area that the entry opens, with `after_area` behind its name, and one for the points that it pays.
std::string JournalRewardText(int entry, std::string_view after_area = "");
// Where the entry's own text lies on its page: under those lines.
Vec3 JournalTextPlace(int entry);

}  // namespace spelltide
