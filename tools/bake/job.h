// The baker's unit of work, and the runner that does only the jobs whose source has changed. What was baked from what
// is remembered in `<out>/.manifest`; delete the output directory to bake everything anew.
#pragma once

#include "bake/support.h"

namespace bake {

struct Job {
  std::string output;  // Relative to the output directory: "SoundData/Click.wav".
  std::string origin;  // Where it is declared, for messages: "content/art/ui.art:12".
  uint64_t hash = 0;   // Of everything that the file depends on.
  std::string index;   // The index that lists it ("sounds.index"), if any.
  // Writes the file, whose directory exists, and returns its index line. Runs in a worker process; throws on failure.
  std::function<std::string(const fs::path& file)> write;
};

struct Plan {
  std::vector<Job> jobs;
  std::vector<std::string> errors;  // Sources that could not be read into jobs.
};

struct Report {
  int baked = 0;
  int unchanged = 0;
  int removed = 0;
  std::vector<std::string> errors;
};

// Brings `out` up to date with the jobs whose output path contains `only`, and rewrites the indexes. A failure does not
// stop the other jobs. Outputs that no job makes any longer are removed, unless the plan has errors.
Report RunJobs(const Plan& plan, const fs::path& out, std::string_view only = "");

}  // namespace bake
