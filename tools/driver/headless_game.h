// The real game with no window or sound device, run frame by frame and worked by real pointer events.
// Making one is like starting the program: every static is back at its initial value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/mixdown.h"
#include "engine/engine.h"

namespace spelltide {

class Renderer;

struct DriverOptions {
  std::string data_directory;
  std::string resources_directory;  // empty for those beside the program
  std::uint64_t seed = 1;
  bool korean = false;
  bool offline = false;
  bool draws = true;  // makes the draw list each frame, as the window would; without it long runs are quicker
  std::function<void(Host&)> adjust_host;
};

// On the screen, of an object on the canvas.
Vec2 CentreOf(const Object& object);

class HeadlessGame {
 public:
  struct Measurements {
    std::vector<float> frame_microseconds;
    std::uint64_t allocations = 0;
    std::vector<std::string> missing, overflowing;
  };

  explicit HeadlessGame(const DriverOptions& options);
  ~HeadlessGame();

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  // The one T in the scene; throws if there is none.
  template <class T>
  T& The() {
    if (T* found = scene().root().Find<T>()) return *found;
    throw std::runtime_error("that cannot be done in the scene " + std::string(engine_->scene_name()));
  }

  void RunFrame();
  void Run(float seconds);
  // Throws, naming `what`, if `done` has not come true within `seconds`.
  void RunUntil(const std::string& what, float seconds, const std::function<bool()>& done);

  // By the name of a field or a path of object names; shown objects are preferred. Null if there is none.
  Object* FindObject(const std::string& path);
  // The same, but throws if there is none.
  Object& ObjectAt(const std::string& path);
  std::string PathOf(const Object& object);
  // Why a tap on the object's centre would not work it; empty if it would.
  std::string Obstacle(const Object& object);
  std::vector<Object*> Pressable(const Object& under);
  // A tap, then two frames. Throws if there is an obstacle.
  void Press(const std::string& path) { Press(ObjectAt(path)); }
  void Press(const Object& object);
  bool TryPress(const std::string& path);
  void Tap(Vec2 position);
  // Keeps the stick held that way whenever it can be reached; the zero vector lets go.
  void HoldStick(Vec2 direction);

  // Draws the present picture, into an offscreen window that is opened when first needed.
  Renderer& Render();

  bool invincible = false;
  // Each of these two starts afresh when it is taken.
  std::vector<const Clip*> TakeSounds();
  // Notes from now on when each clip starts; the mix renders those since, as the sound device would have.
  void StartRecording();
  MixdownSummary MixRecording(const std::string& file);
  Measurements TakeMeasurements();

 private:
  struct Machine;

  void PushStick();
  void ReleaseStick();

  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Engine> engine_;
  bool draws_;
  Vec2 stick_;
  Measurements measured_;
};

}  // namespace spelltide
