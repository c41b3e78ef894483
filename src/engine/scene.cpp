/*
 * Owns a scene's objects and calls their behaviours in a fixed order. Each frame advances the
 * clocks, then runs pending starts, the physics steps that are owed, updates and finally due
 * routines. Enrol fills the lists that these passes walk. Doomed objects stay in memory until
 * FreeDoomedObjects, which must not run during a pass because it shortens those lists.
 */
#include "engine/scene.h"

#include "engine/physics.h"
#include "engine/scheduler.h"
#include "engine/ui.h"
#include "engine/world_view.h"

namespace spelltide {
namespace {

constexpr double kStep = 0.02;
static_assert(static_cast<float>(kStep) == Time::kPhysicsStep);

// The list may grow while it is walked.
template <class Visit>
void VisitLive(const std::vector<Behaviour*>& behaviours, Visit visit) {
  // An index survives a reallocation where an iterator would not, and what is added during the
  // walk is visited in the same walk.
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    if (behaviours[i]->object().live()) visit(*behaviours[i]);
  }
}

}  // namespace

Scene::Scene()
    : physics_(std::make_unique<Physics>()),
      scheduler_(std::make_unique<Scheduler>()),
      view_(std::make_unique<WorldView>()) {
  root_ = &NewObject("Scene");
  root_->active_ = false;
  camera_ = &root_->NewChild("Obj_MainCamera");
  world_ = &root_->NewChild("World");
  canvas_ = &root_->NewChild("Canvas", AtDepth(kScreenSize * 0.5f, 0));
  canvas_->size = kScreenSize;
  root_->fixed_ = world_->fixed_ = true;
}

// The members are destroyed only after this body, so components can still reach the view, as
// SpriteRenderer::Sleep does.
Scene::~Scene() { root_->SetActive(false); }

void Scene::Open() {
  root_->SetActive(true);
  RunPendingStarts();
}

Object& Scene::NewObject(std::string_view name) {
  return *objects_.emplace_back(std::make_unique<Object>(*this, name));
}

void Scene::Enrol(Behaviour& behaviour) {
  // The flags keep a behaviour from being listed twice, however often it is enrolled. One that
  // missed its start because it was not live can be queued again here.
  if (!behaviour.started_ && !std::exchange(behaviour.start_pending_, true)) starting_.push_back(&behaviour);
  if (std::exchange(behaviour.enrolled_, true)) return;
  if (behaviour.updates_) updating_.push_back(&behaviour);
  if (behaviour.steps_) stepping_.push_back(&behaviour);
}

void Scene::RunFrame() {
  scheduler_->AdvanceClocks();
  unstepped_ += static_cast<double>(Time::scale) / Time::kFramesPerSecond;
  RunPendingStarts();
  RunPhysicsSteps();
  // A behaviour enrolled since RunPendingStarts is skipped until its OnStart has run.
  VisitLive(updating_, [](Behaviour& behaviour) {
    if (behaviour.started_) behaviour.Update();
  });
  scheduler_->ResumeDue();
}

void Scene::RunPendingStarts() {
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Behaviour& behaviour = *starting_[i];
    behaviour.start_pending_ = false;
    // The flag is set before the call, so enrolling again from inside OnStart does not queue a
    // second start.
    if (behaviour.object().live() && !std::exchange(behaviour.started_, true)) behaviour.OnStart();
  }
  starting_.clear();
}

void Scene::RunPhysicsSteps() {
  // The scale is read again before each step, since a callback may pause the game; the time still
  // owed is then kept. The small margin absorbs rounding: six frames of 1/60 second must pay for
  // five steps.
  while (Time::scale > 0 && unstepped_ >= kStep - 1e-9) {
    unstepped_ -= kStep;
    const Vec2 before = followed ? followed->position.xy() : Vec2{};
    VisitLive(stepping_, [](Behaviour& behaviour) {
      if (behaviour.started_) behaviour.FixedUpdate();
    });
    physics_->Step();
    if (followed) followed_step_ = followed->position.xy() - before;
  }
}

// With 0.005 s owed, a quarter of a step has passed since the last one, so the lag is three
// quarters of that step's movement. The debt can exceed a step after a pause, hence the lower
// bound of 0.
Vec2 Scene::FollowLag() const { return followed_step_ * static_cast<float>(std::max(0.0, 1 - unstepped_ / kStep)); }

void Scene::NotifyApplicationPause() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const Object& object = *objects_[i];
    // Liveness is tested before each component, because the callback before it may have ended it.
    for (std::size_t k = 0; object.live() && k < object.components().size(); ++k) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(object.components()[k].get())) behaviour->OnApplicationPause();
    }
  }
}

void Scene::FreeDoomedObjects() {
  any_doomed_ = false;
  // The lists go first, because the test reads through pointers to behaviours that die with their
  // objects. All doomed objects are then detached before the first is freed.
  for (auto* list : {&starting_, &updating_, &stepping_}) {
    std::erase_if(*list, [](const Behaviour* behaviour) { return behaviour->object().doomed_; });
  }
  for (const auto& object : objects_) {
    if (object->doomed_) object->Detach();
  }
  std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
}

}  // namespace spelltide
