// Ways of showing things that the menu's panels share.
#pragma once

#include <string>

#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide::menu {

std::string PointsText(int points);

// Lights up a button that costs points, or greys and disables it.
void ShowPrice(Object* button, Text* caption, Text* price, bool affordable);
// Marks a tab or a choice: its label takes `color`, and its frame is lit if it is `chosen`.
void ShowChoice(Object& button, bool chosen, Color color);
void ShowTab(Object* tab, bool chosen);

}  // namespace spelltide::menu
