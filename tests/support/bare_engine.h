// The engine with empty scenes and no game, for tests and benchmarks of the engine itself.
#pragma once

#include "engine/engine.h"

namespace spelltide {

class BareEngine : public Engine {
 public:
  explicit BareEngine(Host host = {}) : Engine(host, {{"First", [](Scene&) {}}, {"Second", [](Scene&) {}}}) {}

  void Run(int frames) {
    for (; frames > 0; --frames) RunFrame();
  }

  template <class T, class... Args>
  T& NewInWorld(Args&&... args) {
    return scene().world().NewChild("").template Add<T>(std::forward<Args>(args)...);
  }
};

}  // namespace spelltide
