/*
 * Runs one scene at a time and routes input, posted callbacks and drawing to it. The free
 * functions at the end reach the engine through `current`, so they need a living Engine. Scene
 * changes are only noted when asked for and carried out at the end of RunFrame, when no code of
 * the old scene is running any more.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/application.h"
#include "engine/canvas_view.h"
#include "engine/world_view.h"

namespace spelltide {
namespace {

constexpr std::size_t kQuadRoom = 16384;

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host host, std::vector<SceneDefinition> scenes) : host_(host), scenes_(std::move(scenes)) {
  current = this;
  Time::scale = 1;
  // Clearing a vector keeps its room, so later frames reuse this.
  draw_list_.quads.reserve(kQuadRoom);
  OpenScene(0);
}

Engine::~Engine() {
  // The scene goes while `current` is still set, so its destructors can still reach the host.
  scene_.reset();
  current = nullptr;
}

void Engine::RunFrame() {
  // The list is emptied before the calls, so a callback posted by a callback waits for the next
  // frame.
  for (const auto& callback : std::exchange(posted_, {})) callback();
  HandleInput();
  scene_->RunFrame();
  // Cleared only after the scene has run, so a press is seen for one scene frame.
  back_key_pressed_ = false;

  if (scene_->HasDoomedObjects()) {
    // The pointer must let go before the object it holds is freed.
    if (pointer_.held() && !pointer_.held()->object().live()) pointer_.Cancel();
    scene_->FreeDoomedObjects();
  }
  if (next_scene_) OpenScene(*std::exchange(next_scene_, {}));
}

void Engine::HandleInput() {
  for (const InputEvent& event : input_) Handle(event);
  input_.clear();
}

void Engine::Handle(const InputEvent& event) {
  const Object& canvas = scene_->canvas();
  switch (event.kind) {
    case InputEvent::Kind::PointerDown: return pointer_.Down(canvas, event.position);
    case InputEvent::Kind::PointerMove: return pointer_.Move(event.position);
    case InputEvent::Kind::PointerUp: return pointer_.Up(canvas, event.position);
    case InputEvent::Kind::Wheel: return pointer_.Wheel(canvas, event.position, event.notches);
    case InputEvent::Kind::BackKey: back_key_pressed_ = true; return;
    case InputEvent::Kind::Background: pointer_.Cancel(); return scene_->NotifyApplicationPause();
  }
}

DrawList& Engine::Draw() {
  draw_list_.quads.clear();
  scene_->view().Draw(*scene_, *host_.resources, draw_list_);
  DrawCanvas(scene_->canvas(), *host_.resources, *host_.fonts, draw_list_);
  return draw_list_;
}

void Engine::LoadScene(std::string_view name) {
  const auto found = std::ranges::find(scenes_, name, &SceneDefinition::name);
  if (found == scenes_.end()) throw std::invalid_argument("there is no scene named " + std::string(name));
  // Of several requests in one frame the last wins.
  next_scene_ = static_cast<int>(found - scenes_.begin());
}

void Engine::LoadScene(int index) { LoadScene(scenes_.at(index).name); }

void Engine::OpenScene(int index) {
  // Cancelled first, while the object it may hold still exists.
  pointer_.Cancel();
  scene_.reset();
  // After the old scene's end, so callbacks posted during its destruction are dropped too.
  posted_.clear();
  scene_index_ = index;
  ++scenes_opened_;
  scene_ = std::make_unique<Scene>();
  scenes_.at(index).build(*scene_);
  scene_->Open();
}

Host& host() { return current->host(); }

namespace Application {

void LoadScene(std::string_view name) { current->LoadScene(name); }
void LoadScene(int index) { current->LoadScene(index); }
int SceneIndex() { return current->scene_index(); }
bool BackKeyPressed() { return current->back_key_pressed(); }
void Post(std::function<void()> callback) { current->Post(std::move(callback)); }
void Quit() { current->Quit(); }

}  // namespace Application
}  // namespace spelltide
