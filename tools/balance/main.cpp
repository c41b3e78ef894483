/*
 * Parses the command line into one Workers and one Trial, then runs the report that the chosen
 * subcommand stands for. Workers says how many games are played and how, Trial which battle. The
 * callbacks hold references to both, so they see the values that the parser has filled in.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "balance/reports.h"

int main(int argc, char** argv) try {
  using namespace spelltide;

  Workers workers;
  Trial trial;
  int first = 0, last = 0;
  CLI::App app("Measures the balance of Spelltide by letting the bot play. See docs/balance.md.");
  // The subcommands inherit this fallthrough, so it has to be set before they are added. It lets
  // `battle --seeds 5` work as well as `--seeds 5 battle`.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--seeds", workers.seeds, "Games for each figure")->check(CLI::PositiveNumber);
  app.add_option("--first-seed", workers.first_seed);
  app.add_option("--jobs", workers.jobs, "Games played at once")->check(CLI::PositiveNumber);
  app.add_option("--resources", workers.resources_directory, "By default those beside this program");
  app.add_option("--class", trial.class_id)->check(CLI::Range(row::kFirstClass, row::kLastClass));
  app.add_option("--area", trial.area)->check(CLI::Range(1, row::kAreas));
  app.add_flag("--veteran", trial.veteran, "Full research and a mastered class");
  app.add_flag("--still", trial.stands_still, "The mage takes its choices but never moves");

  app.add_subcommand("battle", "One kind of battle, minute by minute")->callback([&] { ReportBattle(workers, trial); });
  app.add_subcommand("areas", "The same mage in every area")->callback([&] { ReportAreas(workers, trial); });
  app.add_subcommand("spells", "The kills of each spell alone")->callback([&] { ReportSpells(workers); });
  app.add_subcommand("campaign", "From an empty save to the ending")->callback([&] { ReportCampaign(workers); });
  CLI::App* rows = app.add_subcommand("rows", "A battle with each class, subject, artifact or core in a range of rows");
  rows->add_option("first", first)->required();
  rows->add_option("last", last)->required();
  rows->callback([&] { ReportRows(workers, trial, first, last); });

  // The report runs inside this parse. The macro catches the parser's own errors alone, so an
  // exception from a report goes on to the handler below.
  CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
  std::cerr << error.what() << std::endl;
  return 1;
}
