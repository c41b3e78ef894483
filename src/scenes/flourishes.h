// Decoration that moves by itself. It runs in real time and draws no random numbers, so it changes nothing in a game.
#pragma once

#include "engine/ui.h"

namespace spelltide {

// Turns the image about its centre for as long as it is shown.
void KeepTurning(Image& image, float degrees_per_second);

// Lets an object and all on it fade gently away and back.
void KeepBreathing(Object& object);

// Sparks that drift up the whole screen.
void AddMotes(Object& parent, Color color);

// A dark, ringed disc in a burst of light, inside a turning seal. Returns the picture on it, which has no sprite yet.
Image& AddMedallion(Object& parent, std::string_view name, Vec2 at, Color light);

}  // namespace spelltide
