// Runs an art recipe: loops, macros and expressions in, plain SVG documents out. docs/art.md describes the language.
#pragma once

#include "bake/icon_set.h"
#include "bake/sprite.h"

namespace bake {

// Includes are looked for beside the including file, then in `art_root`. Throws an error that names file and line.
std::vector<Sprite> ExpandRecipe(const fs::path& file, const fs::path& art_root, const IconSet& icons);

}  // namespace bake
