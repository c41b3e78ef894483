// The baker's jobs for content/sound/: a .wav for each effect of a .sfx file, an .ogg for each .score file.
#pragma once

#include "bake/job.h"

namespace bake {

// One line a clip: "SoundData/Sound_UI1 wav 0.120".
inline constexpr char kSoundIndex[] = "sounds.index";

void PlanSound(const fs::path& directory, Plan& plan);

}  // namespace bake
