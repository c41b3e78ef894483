// Turns the canvas's images and texts into quads. Scroll areas are clipped here, quad by quad, so that the platform
// never has to break a batch for them.
#pragma once

#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/text.h"

namespace spelltide {

void DrawCanvas(const Object& canvas, Resources& resources, Fonts& fonts, DrawList& list);

}  // namespace spelltide
