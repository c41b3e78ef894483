// Writes finished sounds. The same sound always gives the same bytes.
#pragma once

#include <filesystem>

#include "bake/sound_signal.h"

namespace bake::sound {

// 16-bit PCM.
void WriteWav(const std::filesystem::path& path, const Channels& sound);

// Vorbis.
void WriteOgg(const std::filesystem::path& path, const Channels& sound);

}  // namespace bake::sound
