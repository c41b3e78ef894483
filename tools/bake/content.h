// Turns the content directory into jobs: sprites, tables and sounds.
#pragma once

#include "bake/job.h"

namespace bake {

// `icon_set` is the Game Icons JSON file; it is read only if a recipe asks for an icon.
Plan PlanContent(const fs::path& content, const fs::path& icon_set);

}  // namespace bake
