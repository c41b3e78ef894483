/*
 * Keeps a box's switch state in step with the scene's physics: switching on or waking arms it
 * there, and sleeping removes it.
 */
#include "engine/collider.h"

#include "engine/physics.h"
#include "engine/scene.h"

namespace spelltide {

void BoxCollider::Listen(Behaviour& listener, Layers layers, bool every_step) {
  listener_ = &listener;
  heard_ = layers;
  every_step_ = every_step;
}

void BoxCollider::SetEnabled(bool enabled) {
  const bool was_enabled = std::exchange(enabled_, enabled);
  if (!enabled) {
    // Adds 1 only when it really was on, so switching off twice counts once.
    switches_ += was_enabled;
  } else if (object().live()) {
    owed_test_ = true;
    if (!was_enabled) object().scene().physics().Arm(*this);
  }
}

void BoxCollider::Wake() {
  if (enabled_) object().scene().physics().Arm(*this);
}

void BoxCollider::Sleep() {
  ++switches_;
  owed_test_ = false;
  object().scene().physics().Remove(*this);
}

}  // namespace spelltide
