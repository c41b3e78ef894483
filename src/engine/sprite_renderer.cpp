/*
 * Keeps a renderer in its scene's view while it is awake, and plays runs of sprites.
 */
#include "engine/sprite_renderer.h"

#include "engine/scene.h"
#include "engine/world_view.h"

namespace spelltide {

void SpriteRenderer::Wake() { object().scene().view().Add(*this); }

void SpriteRenderer::Sleep() { object().scene().view().Remove(*this); }

Routine PlayFrames(SpriteRenderer& renderer, Frames frames, float seconds) {
  for (const Sprite* frame : frames) {
    renderer.sprite = frame;
    // The last sprite gets its wait too, before an awaiting routine goes on.
    co_await Wait(seconds);
  }
}

}  // namespace spelltide
