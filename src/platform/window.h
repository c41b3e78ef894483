// The desktop window that stands in for the phone: the mouse is the finger, Escape is the back key, and losing focus is
// going to the background.
#pragma once

#include "platform/renderer.h"

namespace spelltide {

class Window {
 public:
  enum class Kind {
    Desktop,    // throws, saying so, when there is no display
    Offscreen,  // exactly 720 by 1280, for screenshots; needs no display
  };

  Window(Kind kind, Resources& resources, const TtfFonts& fonts);

  // Until the window is closed or the game quits.
  void Run(Engine& engine);
  Renderer& renderer() { return renderer_; }

 private:
  SDL_Window* Open(Kind kind);

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
};

}  // namespace spelltide
