/*
 * Brings the output directory in line with a plan, baking only what has changed. The manifest
 * remembers the hash, index and index line of each output. RunJobs removes outputs that the plan
 * no longer has, marks the due ones in the manifest, runs them in workers, and then writes the
 * indexes and the final manifest. A failed job becomes an error in the report and does not stop
 * the others.
 */
#include "bake/job.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/workers.h"

namespace bake {
namespace {

constexpr char kManifestName[] = ".manifest";

struct Baked {
  uint64_t hash = 0;
  std::string index;
  std::string line;
};
// The field names are the keys in the manifest. Renaming one makes older manifests unreadable, and
// everything is baked again.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Baked, hash, index, line)

using Manifest = std::map<std::string, Baked>;

Manifest ReadManifest(const fs::path& out) {
  try {
    return nlohmann::json::parse(ReadFile(out / kManifestName)).get<Manifest>();
  } catch (const std::exception&) {
    return {};  // Missing or damaged: everything is baked again.
  }
}

// The first job to declare an output keeps it; later ones become errors. The pointers lead into
// `plan`, which must outlive the map.
std::map<std::string, const Job*> JobsByOutput(const Plan& plan, std::vector<std::string>& errors) {
  std::map<std::string, const Job*> jobs;
  for (const Job& job : plan.jobs) {
    const auto [first, is_new] = jobs.emplace(job.output, &job);
    if (is_new) continue;
    errors.push_back(fmt::format("{}: {} is already declared at {}", job.origin, job.output, first->second->origin));
  }
  return jobs;
}

void WriteIndexes(const Manifest& before, const Manifest& after, const fs::path& out) {
  std::map<std::string, std::set<std::string>> indexes;
  // An index that has lost its last line is written too, empty.
  for (const auto& [output, baked] : before) indexes.try_emplace(baked.index);
  // The set sorts the lines, so an index does not depend on the order of the jobs.
  for (const auto& [output, baked] : after) indexes[baked.index].insert(baked.line + '\n');
  // Jobs without an index, such as tables, are gathered under the empty name.
  indexes.erase("");
  for (const auto& [name, lines] : indexes) WriteFile(out / name, fmt::to_string(fmt::join(lines, "")));
}

}  // namespace

Report RunJobs(const Plan& plan, const fs::path& out, std::string_view only) {
  fs::create_directories(out);
  Report report{.errors = plan.errors};
  const auto jobs = JobsByOutput(plan, report.errors);
  const Manifest before = ReadManifest(out);
  // Starts as a copy, so outputs that `only` leaves out keep their entries and index lines.
  Manifest after = before;

  for (const auto& [output, baked] : before) {
    // After a planning error nothing is removed: a recipe that failed has no jobs, and its sprites
    // would look deleted.
    if (jobs.contains(output) || !plan.errors.empty()) continue;
    fs::remove(out / output);
    after.erase(output);
    ++report.removed;
  }

  std::vector<const Job*> due;
  for (const auto& [output, job] : jobs) {
    if (output.find(only) == output.npos) continue;
    if (before.contains(output) && before.at(output).hash == job->hash && fs::exists(out / output)) {
      ++report.unchanged;
      continue;
    }
    fs::create_directories((out / output).parent_path());
    due.push_back(job);
    // Creates the entry of a new output too. If the job fails the 0 remains, so it is tried again
    // next time.
    after[output].hash = 0;
  }
  // Should this bake be interrupted, the next must not trust a file that was half written.
  if (!due.empty()) WriteFile(out / kManifestName, nlohmann::json(after).dump());

  // Outcome i belongs to due[i]. Its text is the index line on success and the error message on
  // failure.
  const auto outcomes = RunInWorkers(due.size(), [&](size_t i) { return due[i]->write(out / due[i]->output); });
  for (size_t i = 0; i < due.size(); ++i) {
    const Job& job = *due[i];
    if (outcomes[i].succeeded) {
      after[job.output] = {job.hash, job.index, outcomes[i].text};
      ++report.baked;
    } else {
      report.errors.push_back(fmt::format("{}: {}: {}", job.origin, job.output, outcomes[i].text));
    }
  }

  // Comes before the final manifest: after an interruption between the two, the next bake still
  // finds the removed outputs in the old one and rewrites their indexes.
  WriteIndexes(before, after, out);
  WriteFile(out / kManifestName, nlohmann::json(after).dump());
  return report;
}

}  // namespace bake
