/*
 * Hands out pooled objects from a ring in which front_ marks the longest waiting and size_ counts
 * those waiting, while each object's pooled_ flag tells whether it is in there.
 */
#include "engine/pool.h"

#include <stdexcept>

namespace spelltide {

void Pool::Fill(const Template& build, int count, Object& parent, Vec3 at) {
  members_.clear();
  for (int i = 0; i < count; ++i) {
    members_.push_back(&parent.Instantiate(build, at));
    members_.back()->pool_ = this;
    members_.back()->pooled_ = true;
  }
  ring_ = members_;
  front_ = 0;
  size_ = count;
}

Object* Pool::Take() {
  if (empty()) return nullptr;
  Object* object = ring_[front_];
  front_ = (front_ + 1) % static_cast<int>(ring_.size());
  --size_;
  object->pooled_ = false;
  return object;
}

void Pool::Return(Object& object) {
  if (object.pooled_) return;
  if (object.pool_ != this) throw std::logic_error("an object was returned to a pool not its own");
  object.pooled_ = true;
  // With 4 slots, front_ at 3 and 2 waiting, the object goes into slot (3 + 2) % 4 = 1.
  ring_[(front_ + size_++) % ring_.size()] = &object;
}

}  // namespace spelltide
