/*
 * Sets captions, colours and button states at the moment of the call and remembers nothing, so a
 * panel has to call again when the points or the choice change.
 */
#include "menu/display.h"

#include <fmt/format.h>

namespace spelltide::menu {

std::string PointsText(int points) { return fmt::format("P {}", points); }

void ShowPrice(Object* button, Text* caption, Text* price, bool affordable) {
  SetPressable(button, affordable);
  caption->color = affordable ? Color{0.2f, 1, 0.2f} : Grey(0.5f);
  price->color = affordable ? Color{1, 0.5f, 0} : Color{0.623f, 0.3f, 0};
}

void ShowChoice(Object& button, bool chosen, Color color) {
  // The button needs a label beneath it and an image of its own, as neither is tested for null.
  button.Find<Text>()->color = color;
  button.Get<Image>()->color = chosen ? Color::Hex(0xFFD978) : Grey(0.36f);
}

void ShowTab(Object* tab, bool chosen) { ShowChoice(*tab, chosen, chosen ? Color{1, 1, 0.5f} : Grey(0.5f)); }

}  // namespace spelltide::menu
