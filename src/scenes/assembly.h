// Small steps that building any scene takes, on the field as on the canvas.
#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "engine/object.h"

namespace spelltide {

// Deactivates the object, or the component's object, and passes it on.
inline Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}
template <std::derived_from<Component> T>
T& Hidden(T& component) {
  Hidden(component.object());
  return component;
}

inline Object& AddHidden(Object& parent, std::string_view name, Vec3 at = {}) {
  return Hidden(parent.NewChild(name, at));
}

// A button's action: calls `handler` of `target` with `args`.
template <class Target, class Handler, class... Args>
std::function<void()> Calls(Target& target, Handler handler, Args... args) {
  return [&target, handler, args...] { (target.*handler)(args...); };
}

}  // namespace spelltide
