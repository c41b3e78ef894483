/*
 * Keeps the object tree, its poses and its live states in step. A change of activity or parent
 * ends in RefreshLive, which tells an object's components, then its children, and stops where
 * nothing changed. The scene makes new children, which are placed before SetParent hangs them on
 * the tree and may wake them.
 */
#include "engine/object.h"

#include <charconv>

#include "engine/scene.h"

namespace spelltide {

Object::Object(Scene& scene, std::string_view name) : scene_(scene) { SetName(name); }

Object::~Object() = default;

void Object::SetRotation(float degrees) {
  rotation_ = degrees;
  forward_ = Direction(degrees);
}

Pose Object::WorldPose() const {
  Pose pose = LocalPose();
  // The scene's root and its world never move.
  for (const Object* above = parent_; above && !above->fixed_; above = above->parent_) pose = above->LocalPose() * pose;
  return pose;
}

Vec3 Object::WorldPosition() const {
  const Pose pose = WorldPose();
  return AtDepth(pose.origin, pose.depth);
}

void Object::SetWorldPosition(Vec3 world) {
  const Pose around = parent_ ? parent_->WorldPose() : Pose{};
  // Under a parent whose depth scale is 0 the depth cannot be divided back, so it becomes 0.
  position =
      AtDepth(around.Inverse(world.xy()), around.depth_scale == 0 ? 0 : (world.z - around.depth) / around.depth_scale);
}

void Object::SetName(std::string_view name) {
  name_ = name;
  const char* end = name_.data() + name_.size();
  const auto [stopped_at, error] = std::from_chars(name_.data(), end, number_);
  // A name such as "12a" stores 12 but stops short of the end, so it is reset to 0. A number too
  // large for an int is an error and gives 0 too.
  if (error != std::errc{} || stopped_at != end) number_ = 0;
}

void Object::SetName(int number) { SetName(std::to_string(number)); }

void Object::SetActive(bool active) {
  active_ = active && !doomed_;
  RefreshLive();
}

// Callbacks may switch this very object again, or add to it, so the state is read anew and the lists by index.
void Object::RefreshLive() {
  // Without a parent, only the root can be live.
  const bool live = active_ && (parent_ ? parent_->live_ : this == &scene_.root());
  if (live == live_) return;
  live_ = live;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SetAwake(live_);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshLive();
}

void Object::Attach(std::unique_ptr<Component> component, const void* type) {
  component->object_ = this;
  component->type_ = type;
  // Listed before it wakes, so that Wake can already find it with Get.
  components_.emplace_back(std::move(component))->SetAwake(live_);
}

void Object::Detach() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Object::SetParent(Object& parent) {
  if (parent_ == &parent && parent.fixed_) return;  // order does not matter in the world, and it has many children
  // Runs for an unchanged parent too, which moves the object to the end of the list.
  Detach();
  parent_ = &parent;
  parent.children_.push_back(this);
  RefreshLive();
}

Object& Object::NewChild(std::string_view name, Vec3 at) {
  Object& child = scene_.NewObject(name);
  child.position = at;
  child.SetParent(*this);
  return child;
}

Object& Object::Instantiate(const Template& build, Vec3 at) {
  Object& copy = scene_.NewObject("");
  if (build) build(copy);
  copy.position = at;
  copy.SetParent(*this);
  return copy;
}

void Object::Destroy() {
  // Marked first, so that a callback run by SetActive cannot switch the object on again.
  doomed_ = scene_.any_doomed_ = true;
  SetActive(false);
  for (Object* child : children_) child->Destroy();
}

}  // namespace spelltide
