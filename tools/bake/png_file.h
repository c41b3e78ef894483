// Writes PNG files at two thirds of the usual size, by letting a pixel be off by a level or two in 255 wherever that
// makes it easier to predict. Clear and opaque pixels stay so, and an opaque picture has no alpha channel.
#pragma once

#include "bake/image.h"

namespace bake {

// With straight alpha. Throws if the file cannot be written.
void SavePng(const Image& image, const fs::path& file);

}  // namespace bake
