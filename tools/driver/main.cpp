/*
 * Runs a script of commands, from a file or standard input, on one ScriptPlayer and prints one
 * line of JSON for each command: its value, or the error that it threw. A failed command does not
 * end the run, but it makes the exit status 1. Errors outside the commands go to standard error.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "driver/player.h"

int main(int argc, char** argv) try {
  using namespace spelltide;
  using Answer = nlohmann::ordered_json;

  DriverOptions options;
  std::string language = "en", script;
  CLI::App app("Plays Spelltide with no window, by the commands in docs/driver.md.");
  app.add_option("--data-dir", options.data_directory, "Where the save files are kept")->required();
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--device-language", language)->check(CLI::IsMember({"ko", "en"}));
  app.add_flag("--offline", options.offline, "The device has no network");
  app.add_option("--resources", options.resources_directory,
                 "The baked resources; by default those beside this program");
  app.add_flag("!--no-draw", options.draws, "Skip the draw list, for long runs");
  app.add_option("script", script, "The commands; by default standard input")->check(CLI::ExistingFile);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help too, where exit() gives 0; its various error codes all become 1.
    return app.exit(error) == 0 ? 0 : 1;
  }
  options.korean = language == "ko";

  std::ifstream file(script);
  std::istream& commands = script.empty() ? std::cin : file;
  ScriptPlayer player(options);
  bool all_succeeded = true;
  for (std::string line; std::getline(commands, line);) {
    line = StripComment(line);
    if (line.empty()) continue;
    Answer answer;
    try {
      const nlohmann::json value = player.Execute(line);
      answer = {{"ok", true}, {"value", value}};
    } catch (const std::exception& error) {
      answer = {{"ok", false}, {"error", error.what()}};
      all_succeeded = false;
    }
    // Replacing bad UTF-8 keeps dump() from throwing over odd bytes in a message. The flush lets a
    // program at the other end of a pipe read each answer before it sends the next command.
    std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
  }
  return all_succeeded ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << std::endl;
  return 1;
}
