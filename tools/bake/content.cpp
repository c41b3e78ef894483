/*
 * Plans the bake without writing anything. Recipes, sounds and tables each add jobs to one Plan,
 * and a job carries its output path, its origin for messages, a hash of what it depends on and a
 * closure that writes the file later. Recipes that fail leave their errors in the plan beside the
 * jobs of the others.
 */
#include "bake/content.h"

#include <fmt/format.h>

#include "bake/recipe.h"
#include "bake/sound_jobs.h"

namespace bake {
namespace {

// Raised whenever the same SVG would give another file.
constexpr uint64_t kPainterRevision = 1;

Job SpriteJob(Sprite sprite) {
  // The crop is not known until the sprite is painted, so an empty one stands in. Hashing this
  // line makes a change of layout bake the sprite again even if its SVG is the same.
  const std::string layout = fmt::format("{} {}", IndexLine(sprite, {}), sprite.trim);
  Job job{.output = sprite.path + ".png",
          .origin = sprite.origin,
          .hash = Hash(sprite.svg, Hash(layout)) + kPainterRevision,
          .index = kSpriteIndex};
  // Moves the sprite away, so it has to come after everything that reads it.
  job.write = [sprite = std::move(sprite)](const fs::path& file) { return IndexLine(sprite, WritePng(sprite, file)); };
  return job;
}

void PlanArt(const fs::path& directory, const fs::path& icon_set, Plan& plan) {
  const IconSet icons(icon_set);
  const auto files = FindFiles(directory, ".art");
  // One slot for each file: the threads never share a vector, and the jobs keep the order of the
  // files whichever thread ends first.
  std::vector<std::vector<Job>> jobs(files.size());
  const auto errors = RunInParallel(files.size(), [&](size_t i) {
    for (Sprite& sprite : ExpandRecipe(files[i], directory, icons)) jobs[i].push_back(SpriteJob(std::move(sprite)));
  });
  plan.errors.insert(plan.errors.end(), errors.begin(), errors.end());
  for (auto& of_file : jobs) std::ranges::move(of_file, std::back_inserter(plan.jobs));
}

void PlanTables(const fs::path& directory, Plan& plan) {
  for (const fs::path& table : FindFiles(directory, ".csv")) {
    const std::string text = ReadFile(table);
    // Holds its own copy of the text, so what is written is what was hashed. The empty result
    // means that there is no index line.
    const auto copy = [text](const fs::path& file) {
      WriteFile(file, text);
      return std::string();
    };
    plan.jobs.push_back({.output = table.filename(), .origin = table, .hash = Hash(text), .write = copy});
  }
}

}  // namespace

Plan PlanContent(const fs::path& content, const fs::path& icon_set) {
  Plan plan;
  PlanArt(content / "art", icon_set, plan);
  PlanSound(content / "sound", plan);
  PlanTables(content / "tables", plan);
  return plan;
}

}  // namespace bake
