// The engine: one scene at a time, run a frame at a time. It knows nothing of the game or of the window; whoever owns
// it pushes input, calls RunFrame sixty times a second and draws what Draw gives. There is one engine at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/host.h"
#include "engine/pointer.h"
#include "engine/scene.h"

namespace spelltide {

struct SceneDefinition {
  std::string_view name;
  std::function<void(Scene&)> build;
};

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, BackKey, Background };

  Kind kind;
  Vec2 position{};    // on the screen, from the bottom left
  float notches = 0;  // away from the user
};

class Engine {
 public:
  // Opens the first of the scenes.
  Engine(Host host, std::vector<SceneDefinition> scenes);
  ~Engine();

  void Push(const InputEvent& event) { input_.push_back(event); }
  // Input, pending starts, physics steps, updates, routines, and last pending destruction and scene change.
  void RunFrame();
  // Delivers what has been pushed without waiting for the next frame.
  void HandleInput();
  DrawList& Draw();

  Host& host() { return host_; }
  Scene& scene() const { return *scene_; }
  const Pointer& pointer() const { return pointer_; }
  // Goes up with every scene that is opened, also the same one again.
  int scenes_opened() const { return scenes_opened_; }

  // The game reaches these through application.h.
  void LoadScene(std::string_view name);
  void LoadScene(int index);
  int scene_index() const { return scene_index_; }
  std::string_view scene_name() const { return scenes_[scene_index_].name; }
  bool back_key_pressed() const { return back_key_pressed_; }
  void Post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }
  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

 private:
  void Handle(const InputEvent& event);
  void OpenScene(int index);

  Host host_;
  std::vector<SceneDefinition> scenes_;
  std::unique_ptr<Scene> scene_;
  int scene_index_ = 0;
  int scenes_opened_ = 0;
  std::optional<int> next_scene_;
  std::vector<InputEvent> input_;
  std::vector<std::function<void()>> posted_;
  Pointer pointer_;
  DrawList draw_list_;
  bool back_key_pressed_ = false;
  bool quitting_ = false;
};

}  // namespace spelltide
