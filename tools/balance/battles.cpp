// Whole battles: how long they last and how they go.
#include <fmt/format.h>

#include "balance/reports.h"

namespace spelltide {
namespace {

std::vector<Outcome> FightAll(const Workers& workers, const Trial& trial) {
  return workers.ForEachSeed([&](HeadlessGame& game) { return Fight(game, trial); });
}

void PrintHeading(std::string_view subject) {
  fmt::print("{:>5} {:>6} {:>13} {:>10} {:>7} {:>6} {:>6} {:>7}\n", subject, "life", "quartiles", "1st death", "fusion",
             "crowd", "kills", "points");
}

void PrintLine(int subject, const std::vector<Outcome>& all) {
  // The crowd is a series by minute; its maximum is the battle's peak.
  const auto thickest = [](const Outcome& one) { return std::ranges::max(one.crowd); };
  // The median life comes first, then the two quartiles under their joint heading.
  fmt::print("{:5} {:6.1f} {:6.1f} {:6.1f} {:>10.1f} {:>7.1f} {:6.0f} {:6.0f} {:7.0f}\n", subject,
             Median(all, &Outcome::life), Quantile(all, &Outcome::life, 0.25f), Quantile(all, &Outcome::life, 0.75f),
             Median(all, &Outcome::first_death), Median(all, &Outcome::first_combination), Median(all, thickest),
             Median(all, &Outcome::kills), Median(all, &Outcome::points));
}

// Prints one row of the table that ReportBattle heads; `unit` multiplies the figure before
// printing.
void PrintSpread(std::string_view name, const std::vector<Outcome>& all, float Outcome::*figure, float unit = 1) {
  fmt::print("{:<28}", name);
  // Shares 0 and 1 are the least and the most, in the order of the heading's columns.
  for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    fmt::print("{:>8.1f}", Quantile(all, figure, share) * unit);
  fmt::print("\n");
}

}  // namespace

void ReportBattle(const Workers& workers, const Trial& trial) {
  // A copy of its own, because the table by minute erases battles from it. The spreads cover all
  // battles and so have to be printed first.
  std::vector<Outcome> all = FightAll(workers, trial);
  fmt::print("{:28}{:>8}{:>8}{:>8}{:>8}{:>8}\n", "", "least", "25%", "median", "75%", "most");
  PrintSpread("life, minutes", all, &Outcome::life);
  PrintSpread("first death, minutes", all, &Outcome::first_death);
  PrintSpread("half life to death, seconds", all, &Outcome::last_stand);
  // Minutes times 60: a level-up at 1.5 prints as 90.0 seconds.
  PrintSpread("first level-up, seconds", all, &Outcome::first_level, 60);
  PrintSpread("first fusion, minutes", all, &Outcome::first_combination);
  PrintSpread("points", all, &Outcome::points);

  fmt::print("\nminute  alive  fused  level  kills  on screen  life lost\n");
  for (int minute = 0; minute < kLongestMinutes; ++minute) {
    // Keeps the battles that lasted to the end of this minute. One with a life of 3.5 counts in
    // rows 1 to 3 and is dropped before row 4, so the medians describe survivors only.
    std::erase_if(all, [&](const Outcome& one) { return one.life < minute + 1; });
    if (all.empty()) break;
    const auto median_of = [&](auto series) {
      // `series` points to a member that holds one entry per minute, counted from 0.
      return Median(all, [&](const Outcome& one) { return (one.*series)[minute]; });
    };
    // Counts fusions up to this minute among the battles still alive, so the figure can fall as
    // battles end.
    const auto fused =
        std::ranges::count_if(all, [&](const Outcome& one) { return one.first_combination <= minute + 1; });
    fmt::print("{:6} {:6} {:6} {:6.0f} {:6.0f} {:10.0f} {:9.0f}%\n", minute + 1, all.size(), fused,
               median_of(&Outcome::level), median_of(&Outcome::slain), median_of(&Outcome::crowd),
               100 * median_of(&Outcome::hurt));
  }
}

void ReportAreas(const Workers& workers, Trial trial) {
  PrintHeading("area");
  // The loop counts in the trial's own area, overriding what was passed in; the trial is taken by
  // value, so the caller's stays as it was.
  for (trial.area = 1; trial.area <= row::kAreas; ++trial.area) PrintLine(trial.area, FightAll(workers, trial));
}

void ReportRows(const Workers& workers, const Trial& trial, int first, int last) {
  PrintHeading("row");
  for (int id = first; id <= last; ++id) {
    // A fresh copy for each row, so that one row's change does not carry over into the next.
    Trial varied = trial;
    // The range of the id decides which field it replaces. Subjects are numbered from 1 after the
    // offset, so kSubjectOffset + 3 is subject 3; an id outside both ranges is used as a gift.
    if (id >= row::kFirstClass && id <= row::kLastClass) {
      varied.class_id = id;
    } else if (id > row::kSubjectOffset && id <= row::kSubjectOffset + row::kSubjects) {
      varied.subject = id - row::kSubjectOffset;
    } else {
      varied.gift = id;
    }
    PrintLine(id, FightAll(workers, varied));
  }
}

}  // namespace spelltide
