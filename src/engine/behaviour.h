// The base of every component that has rules: it gets the engine's callbacks and owns routines.
// Only behaviours that override Update or FixedUpdate are visited each frame, so idle ones cost nothing.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <optional>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace spelltide {

// A routine is named by its method, so a misspelt one does not compile.
struct RoutineName {
  std::array<char, 16> method{};

  RoutineName() = default;
  template <class C, class... Params>
  RoutineName(Routine (C::*routine)(Params...)) {
    static_assert(sizeof routine <= sizeof method);
    std::memcpy(method.data(), &routine, sizeof routine);
  }
  bool operator==(const RoutineName&) const = default;
};

class Behaviour : public Component {
 public:
  // Each time the object becomes live.
  virtual void OnEnable() {}
  // Once, early in the first frame that finds the object live.
  virtual void OnStart() {}
  virtual void Update() {}
  // Before each physics step of Time::kPhysicsStep.
  virtual void FixedUpdate() {}
  // For a collider that this behaviour listens to: the first step of a contact, and every step of it if asked for.
  virtual void OnTouch(Object& /*other*/) {}
  virtual void OnTouching(Object& /*other*/) {}
  // The application is going to the background.
  virtual void OnApplicationPause() {}

  // Runs the routine's first step at once. Does nothing while the object is not live.
  template <class C, class... Params, class... Args>
  void Start(Routine (C::*routine)(Params...), Args&&... args) {
    if (!object().live()) return;
    const int number = NumberOf(args...);
    Run((static_cast<C*>(this)->*routine)(std::forward<Args>(args)...), routine, number);
  }

  // Stops every instance of the routine; with `number`, only those started with that first argument.
  void Stop(RoutineName routine, std::optional<int> number = {});
  void StopAll();
  bool IsRunning(RoutineName routine) const;

  // Called by Object::Add, which alone knows the final type.
  template <class T>
  void Subscribe() {
    using Inherited = void (Behaviour::*)();
    started_ = requires {
      { &T::OnStart } -> std::same_as<Inherited>;
    };
    updates_ = !requires {
      { &T::Update } -> std::same_as<Inherited>;
    };
    steps_ = !requires {
      { &T::FixedUpdate } -> std::same_as<Inherited>;
    };
  }

 private:
  friend class Scene;
  friend class Scheduler;

  static int NumberOf() { return 0; }
  template <class First, class... Rest>
  static int NumberOf(const First& first, const Rest&...) {
    if constexpr (std::integral<First>) return first;
    return 0;
  }

  void Wake() final;
  void Sleep() final;
  void Run(Routine routine, RoutineName name, int number);

  Task* tasks_ = nullptr;
  bool updates_ = false;
  bool steps_ = false;
  bool enrolled_ = false;
  bool start_pending_ = false;
  bool started_ = false;
};

}  // namespace spelltide
