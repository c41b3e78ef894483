// A box that touches other boxes. It turns and scales with its object and has a depth extent: two boxes touch only
// where they overlap in depth too. Contacts go one way, to the listener of a collider that asked for the other's layer,
// so pairs that nobody reads are never tested.
#pragma once

#include <cstdint>

#include "engine/behaviour.h"

namespace spelltide {

// A set of up to eight layers, one bit each.
using Layers = std::uint8_t;

class BoxCollider final : public Component {
 public:
  // `layer` is one bit, or 0 for a box that only listens.
  explicit BoxCollider(Vec3 size, Layers layer = 0, Vec3 center = {}) : size(size), center(center), layer_(layer) {}

  Vec3 size;
  Vec3 center;

  // Solid boxes push one another apart in the plane, the lighter one further; a frozen one pushes but is not pushed.
  // Their objects must not lie under a scaled or turned parent.
  bool solid = false;
  bool frozen = false;
  float mass = 1;
  // Others can take back the step it has just made, and no more: a crowd holds it but never carries it off.
  bool holds_ground = false;

  // Has `listener` told of each first touch with a box on one of `layers`; with `every_step`, of lasting contacts too.
  void Listen(Behaviour& listener, Layers layers, bool every_step = false);

  // A collider starts switched on. Switching it on, or activating its object, makes it touch anew whatever it overlaps.
  // One that is switched on while live is tested at least once, even if it is off again before the next physics step.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void Rearm() {
    SetEnabled(false);
    SetEnabled(true);
  }

 private:
  friend class Physics;

  void Wake() override;
  void Sleep() override;

  Behaviour* listener_ = nullptr;
  Layers layer_;
  Layers heard_ = 0;
  bool every_step_ = false;
  bool enabled_ = true;
  bool owed_test_ = false;
  Vec2 settled_at_;                          // where the last step left it
  int slot_ = -1;                            // in the physics' list of boxes to test
  std::uint32_t spell_ = 0;                  // different for each time any collider is switched on
  std::uint32_t switches_ = 0;               // how often this one has been switched off
  int touched_begin_ = 0, touched_end_ = 0;  // what it touched in the last step
};

}  // namespace spelltide
