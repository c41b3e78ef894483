/*
 * Plans the baking of sounds without rendering any: sources are parsed while planning, but
 * rendering sits in a closure that runs when a job's write function is called. PlanSound finds the
 * sources by extension and hands each to a planner, and both planners end in ClipJob, which ties
 * output path, hash and writer together. A source that fails to parse adds its message to the
 * plan's errors, and the others are still planned.
 */
#include "bake/sound_jobs.h"

#include <fmt/format.h>

#include "bake/sound_file.h"
#include "bake/sound_recipe.h"
#include "bake/sound_score.h"

namespace bake {
namespace {

// Raise this when a change to the synthesiser or the mixer should bake every clip again.
constexpr uint64_t kRendererRevision = 2;

struct Format {
  const char* extension;
  void (*write)(const fs::path&, const sound::Channels&);
};

constexpr Format kEffectFormat{"wav", sound::WriteWav};
constexpr Format kMusicFormat{"ogg", sound::WriteOgg};

Job ClipJob(const std::string& name, Format format, const fs::path& source, std::string_view text,
            std::function<sound::Channels()> render) {
  const std::string path = "SoundData/Sound_" + name;
  const auto write = [=](const fs::path& file) {
    const sound::Channels clip = render();
    format.write(file, clip);
    return fmt::format("{} {} {:.3f}", path, format.extension, sound::Seconds(clip[0].size()));
  };
  // An effect is hashed by its own recipe text, so editing one leaves its neighbours' hashes
  // alone. A score is hashed by its whole file, comments included.
  return {.output = path + '.' + format.extension,
          .origin = source,
          .hash = Hash(text) + kRendererRevision,
          .index = kSoundIndex,
          .write = write};
}

void PlanEffects(const fs::path& source, Plan& plan) {
  // The whole file is parsed before the first push, so one fault keeps all of its effects out of
  // the plan.
  for (const sound::Recipe& recipe : sound::ParseRecipes(ReadFile(source), source.string())) {
    // Captured by value, because the parsed vector is gone by the time the job runs.
    const auto render = [recipe] { return sound::Channels{sound::RenderEffect(recipe)}; };
    plan.jobs.push_back(ClipJob(recipe.name, kEffectFormat, source, recipe.text, render));
  }
}

void PlanMusic(const fs::path& source, Plan& plan) {
  const std::string text = ReadFile(source);
  const sound::Score score = sound::ParseScore(text, source.string());
  plan.jobs.push_back(ClipJob(score.name, kMusicFormat, source, text, [score] { return sound::RenderMusic(score); }));
}

}  // namespace

void PlanSound(const fs::path& directory, Plan& plan) {
  for (const auto& [extension, read] : {std::pair{".sfx", &PlanEffects}, std::pair{".score", &PlanMusic}}) {
    for (const fs::path& source : FindFiles(directory, extension)) {
      try {
        read(source, plan);
      } catch (const std::runtime_error& error) {
        plan.errors.push_back(error.what());
      }
    }
  }
}

}  // namespace bake
