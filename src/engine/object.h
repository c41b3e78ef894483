// Objects form the scene's tree. Each has a name, a place relative to its parent, and components that give it a look,
// a shape or rules. World poses are worked out on demand by walking up the tree, which is never deep.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace spelltide {

class Object;
class Pool;
class Scene;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }

 protected:
  // The object has become live, or stopped being so.
  virtual void Wake() {}
  virtual void Sleep() {}

 private:
  friend class Object;

  void SetAwake(bool awake) {
    if (awake == awake_) return;
    awake_ = awake;
    awake ? Wake() : Sleep();
  }

  Object* object_ = nullptr;
  const void* type_ = nullptr;
  bool awake_ = false;
};

// Fills a fresh object with components and children. Nothing in it wakes until the function has returned.
using Template = std::function<void(Object&)>;

class Object {
 public:
  Object(Scene& scene, std::string_view name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  // All relative to the parent.
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation() const { return rotation_; }
  void SetRotation(float degrees);
  void SetScale(float both_axes) { scale = {both_axes, both_axes, 1}; }
  void Move(Vec2 by) { position = {position.x + by.x, position.y + by.y, position.z}; }
  void MoveForward(float distance) { Move(forward_ * distance); }
  Vec2 forward() const { return forward_; }

  Pose LocalPose() const {
    return {forward_ * scale.x, Vec2{-forward_.y, forward_.x} * scale.y, position.xy(), position.z, scale.z};
  }
  Pose WorldPose() const;
  // On the canvas, world positions are screen positions.
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);

  // The layout rectangle of an interface object. `pivot` is where in it (0..1, y up) the position lies.
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Rect rect() const {
    return {{-size.x * pivot.x, -size.y * pivot.y}, {size.x * (1 - pivot.x), size.y * (1 - pivot.y)}};
  }

  const std::string& name() const { return name_; }
  // The name read as an integer; 0 when it is not one.
  int number() const { return number_; }
  void SetName(std::string_view name);
  void SetName(int number);

  // An object is live when it and all its ancestors are active. Ceasing to be live ends its routines.
  bool active() const { return active_; }
  bool live() const { return live_; }
  void SetActive(bool active);

  Scene& scene() const { return scene_; }
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object& child(int index) const { return *children_.at(index); }
  // Makes this the last child of `parent`, keeping its local place.
  void SetParent(Object& parent);
  // So that hanging this many things on it in mid-game allocates nothing.
  void ReserveChildren(int count) { children_.reserve(count); }
  Object& NewChild(std::string_view name, Vec3 at = {});
  Object& Instantiate(const Template& build, Vec3 at = {});
  // Deactivates the object now and frees it, with its children, at the end of the frame.
  void Destroy();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (requires { added.template Subscribe<T>(); }) added.template Subscribe<T>();
    Attach(std::move(component), &kType<T>);
    return added;
  }

  // The component of exactly this type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (component->type_ == &kType<T>) return static_cast<T*>(component.get());
    }
    return nullptr;
  }

  // The same, here or anywhere below.
  template <class T>
  T* Find() const {
    if (T* own = Get<T>()) return own;
    for (const Object* child : children_) {
      if (T* found = child->Find<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Pool;
  friend class Scene;

  template <class T>
  static inline char kType;

  void Attach(std::unique_ptr<Component> component, const void* type);
  void Detach();
  void RefreshLive();

  Vec2 forward_{1, 0};
  Object* parent_ = nullptr;
  const Pool* pool_ = nullptr;  // that it was made for
  float rotation_ = 0;
  int number_ = 0;
  bool active_ = true;
  bool live_ = false;
  bool pooled_ = false;
  bool doomed_ = false;
  bool fixed_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Object*> children_;
  Scene& scene_;
  std::string name_;
};

}  // namespace spelltide
