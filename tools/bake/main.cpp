/*
 * Makes one baking run from the command line: the sources are planned into jobs, the jobs that
 * `--only` selects are run, errors and a tally are printed, and a contact sheet may follow. The
 * sheet comes last because it works from the output directory, which the run has just brought up
 * to date.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/contact_sheet.h"
#include "bake/content.h"

int main(int argc, char** argv) try {
  std::string content = "content";
  std::string out = "build/resources";
  std::string icons = "node_modules/@iconify-json/game-icons/icons.json";
  std::string only;
  std::string sheet;
  bake::SheetStyle style;

  CLI::App app("Bakes Spelltide's art, sound and tables into the files that the game loads.");
  // Options copy these defaults when they are added, so this has to come before the first
  // add_option.
  app.option_defaults()->always_capture_default();
  app.add_option("--content", content, "Directory of sources");
  app.add_option("--out", out, "Directory of baked files");
  app.add_option("--icons", icons, "The Game Icons set");
  app.add_option("--only", only, "Bake just the files whose path contains this");
  app.add_option("--sheet", sheet, "Also write a contact sheet of the selected sprites to this PNG");
  app.add_option("--cell", style.cell, "Side of a sheet's cell, in pixels")->check(CLI::Range(16, 2048));
  app.add_option("--scale", style.scale, "Largest magnification on a sheet")->check(CLI::PositiveNumber);
  app.add_option("--columns", style.columns, "Cells in a sheet's row; 0 chooses")->check(CLI::NonNegativeNumber);
  app.add_option("--ground", style.ground, "Colour behind a sheet's sprites");
  // Returns from main on a bad option, and on --help too, with the exit code that CLI11 chooses.
  CLI11_PARSE(app, argc, argv);
  if (!bake::fs::is_directory(content)) throw std::runtime_error("no content directory at " + content);

  const bake::Report report = bake::RunJobs(bake::PlanContent(content, icons), out, only);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  fmt::print("{} baked, {} unchanged, {} removed, {} failed\n", report.baked, report.unchanged, report.removed,
             report.errors.size());
  // Drawn even when some jobs failed; the exit code still tells of them.
  if (!sheet.empty()) bake::WriteContactSheet(out, only, style, sheet);
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
