// A labelled overview of baked sprites, for judging art without starting the game.
#pragma once

#include "bake/support.h"

namespace bake {

struct SheetStyle {
  int cell = 160;
  double scale = 1;  // A sprite that would overflow its cell is shrunk further.
  int columns = 0;   // 0: as many as fit a screen.
  std::string ground = "#4d5847";
};

// Shows the sprites baked in `resources` whose file path contains `only`. Throws if there is none.
void WriteContactSheet(const fs::path& resources, std::string_view only, const SheetStyle& style, const fs::path& file);

}  // namespace bake
