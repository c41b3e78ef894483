/*
 * Opens the window, feeds SDL's events to the engine and runs the main loop. Each pass of Run
 * handles the waiting events, asks the pacer how many frames are due, runs them, and draws and
 * presents once. The video subsystem, the window and the renderer each need the one before, so
 * they are built in that order.
 */
#include "platform/window.h"

#include <SDL_image.h>

#include <chrono>

#include "platform/frame_pacer.h"

namespace spelltide {
namespace {

constexpr float kShareOfDesktop = 0.92f;

// Passing the flag through this function sets the hints before video_ starts the subsystem, which
// is when SDL chooses its driver.
Uint32 ChooseVideoDriver(Window::Kind kind) {
  if (kind == Window::Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return SDL_INIT_VIDEO;
}

// The renderer has already turned the window's coordinates into the screen's.
Vec2 ScreenPosition(int x, int y) { return {static_cast<float>(x), kScreenSize.y - y}; }

// Remembers where the pointer last moved, as a wheel event is pushed with that position.
class EventReader {
 public:
  void PassOn(Engine& engine) {
    using enum InputEvent::Kind;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      switch (event.type) {
        case SDL_QUIT: engine.Quit(); break;
        case SDL_MOUSEMOTION:
          engine.Push({PointerMove, mouse_ = ScreenPosition(event.motion.x, event.motion.y)});
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (event.button.button != SDL_BUTTON_LEFT) break;
          engine.Push({event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                       ScreenPosition(event.button.x, event.button.y)});
          break;
        case SDL_MOUSEWHEEL: engine.Push({Wheel, mouse_, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
          // Holding the key down makes SDL repeat it; one press must go back only once.
          if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) engine.Push({BackKey});
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.Push({Background});
          break;
      }
    }
  }

 private:
  Vec2 mouse_;
};

}  // namespace

Window::Window(Kind kind, Resources& resources, const TtfFonts& fonts)
    : video_(ChooseVideoDriver(kind)),
      window_(Open(kind)),
      renderer_(*window_, resources, fonts, kind == Kind::Desktop) {
  // The resources must contain this sprite. If its picture cannot be loaded, the window simply
  // goes without the icon.
  const OwnedSurface icon(IMG_Load(resources.FileOf(*resources.FindSprite("SpriteData/Sprite_UI/WindowIcon")).c_str()));
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

SDL_Window* Window::Open(Kind kind) {
  float scale = 1;
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (kind == Kind::Desktop) {
    // With no display SDL falls back on a driver that shows nothing.
    const std::string driver = video_ ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver == "offscreen" || driver == "dummy") {
      throw std::runtime_error(
          "there is no display to open a window on. Run the game from a desktop (X11 or Wayland).");
    }
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
      // Only ever shrinks: were the screen 1920 high, a usable height of 1080 would give 993.6 /
      // 1920, about 0.52.
      scale = std::min(1.0f, desktop.h * kShareOfDesktop / kScreenSize.y);
    }
    flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_DisableScreenSaver();
  }
  const Vec2 size = kScreenSize * scale;
  return Required(SDL_CreateWindow("Spelltide", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y), flags),
                  "open a window");
}

void Window::Run(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  EventReader events;
  FramePacer pacer;
  for (Clock::time_point last = Clock::now(); !engine.quitting();) {
    events.PassOn(engine);
    const Clock::time_point now = Clock::now();
    // The exchange moves `last` on while handing back its old value, so time spent running and
    // drawing is counted in the next pass.
    const int frames = pacer.FramesOwed(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (frames == 0) {
      // Nothing is due, so there is nothing new to draw, and the short sleep keeps the loop from
      // occupying a whole core. The pacer keeps the fraction owed.
      SDL_Delay(1);
      continue;
    }
    // The pacer caps the count at four, so after a long stall the game loses time instead of
    // racing to catch up. A quit takes effect between frames.
    for (int i = 0; i < frames && !engine.quitting(); ++i) engine.RunFrame();
    renderer_.Draw(engine);
    renderer_.Present();
  }
}

}  // namespace spelltide
