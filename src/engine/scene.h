// One scene: the owner of its objects and of everything that runs them.
#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour.h"

namespace spelltide {

class Physics;
class Scheduler;
class WorldView;

class Scene {
 public:
  Scene();
  ~Scene();

  Object& root() const { return *root_; }
  // The parent of whatever in the world has no other.
  Object& world() const { return *world_; }
  // 720 by 1280, with its origin at the centre of the screen and y up.
  Object& canvas() const { return *canvas_; }
  // The world is seen from this object's x and y. Things at a depth beyond 0..900 are not drawn.
  Object& camera() const { return *camera_; }

  // Half the height of the view, in world units.
  float orthographic_size = 6.8f;
  // A body that moves in physics steps and that the camera follows: both are drawn between steps, so that 50 steps a
  // second look smooth at 60 frames.
  Object* followed = nullptr;

  Physics& physics() const { return *physics_; }
  Scheduler& scheduler() const { return *scheduler_; }
  WorldView& view() const { return *view_; }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // Wakes everything that has been built. Until then no callback runs, so components can be wired in any order.
  void Open();
  void RunFrame();
  void NotifyApplicationPause();
  bool HasDoomedObjects() const { return any_doomed_; }
  void FreeDoomedObjects();
  // How far behind its simulated place `followed` is to be drawn.
  Vec2 FollowLag() const;

 private:
  friend class Behaviour;
  friend class Object;

  Object& NewObject(std::string_view name);
  void Enrol(Behaviour& behaviour);
  void RunPendingStarts();
  void RunPhysicsSteps();

  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<WorldView> view_;
  std::vector<std::unique_ptr<Object>> objects_;
  Object *root_, *world_, *canvas_, *camera_;
  std::vector<Behaviour*> starting_, updating_, stepping_;
  double unstepped_ = 0;  // scaled seconds that physics still owes
  Vec2 followed_step_;    // how far `followed` went in the last physics step
  bool any_doomed_ = false;
};

}  // namespace spelltide
