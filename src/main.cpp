/*
 * Builds the host, window, mixer and engine in the order in which they need each other, then runs
 * the game until the window returns.
 */
#include <chrono>
#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "platform/desktop.h"
#include "platform/sdl_mixer.h"
#include "platform/window.h"
#include "scenes/scenes.h"

// As the try block is the whole function body, it also catches what the constructors throw.
int main() try {
  using namespace spelltide;
  Desktop desktop(DesktopSettings::FromEnvironment());
  Window window(Window::Kind::Desktop, desktop.resources, desktop.fonts);
  SdlMixer mixer;
  Random::Seed(std::chrono::system_clock::now().time_since_epoch().count());
  Engine engine(desktop.HostWith(mixer), GameScenes());
  window.Run(engine);
} catch (const std::exception& error) {
  spelltide::Log(std::string("Spelltide has to stop: ") + error.what());
  return 1;
}
