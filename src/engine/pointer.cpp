/*
 * Finds what lies under a screen position and sends it presses, drags, clicks and wheel turns. The
 * hit test picks one object from the canvas tree, and the search for a target or scroll area
 * climbs from there through its parents. Down starts a hold, Move may pass it to a scroll area,
 * and Up or Cancel ends it.
 */
#include "engine/pointer.h"

namespace spelltide {
namespace {

constexpr float kDragBeforeScrolling = 12;
constexpr float kPixelsPerNotch = 110;

PointerTarget* TargetOn(const Object& object) {
  for (const auto& component : object.components()) {
    if (auto* target = dynamic_cast<PointerTarget*>(component.get())) return target;
  }
  return nullptr;
}

// A later sibling wins over an earlier one. Children can be hit outside their parent's rectangle,
// except under a scroll area, which cuts them off.
const Object* TopmostAt(const Object& object, const Pose& around, Vec2 position) {
  if (!object.live()) return nullptr;
  const Pose pose = around * object.LocalPose();
  // A pose squashed flat has no inverse, so the cross product is tested first.
  const bool inside = Cross(pose.right, pose.up) != 0 && object.rect().Contains(pose.Inverse(position));
  if (!inside && object.Get<ScrollArea>()) return nullptr;
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if (const Object* found = TopmostAt(**child, pose, position)) return found;
  }
  const Image* image = object.Get<Image>();
  return inside && ((image && image->blocks_pointer) || TargetOn(object)) ? &object : nullptr;
}

ScrollArea* ScrollAreaAround(const Object* object) {
  for (; object; object = object->parent()) {
    if (ScrollArea* area = object->Get<ScrollArea>()) return area;
  }
  return nullptr;
}

}  // namespace

PointerTarget* TargetAt(const Object& canvas, Vec2 position) {
  for (const Object* object = TopmostAt(canvas, {}, position); object; object = object->parent()) {
    if (PointerTarget* target = TargetOn(*object)) return target;
  }
  return nullptr;
}

void Pointer::Down(const Object& canvas, Vec2 position) {
  Cancel();
  event_.position = down_at_ = position;
  held_ = TargetAt(canvas, position);
  if (held_) held_->OnPointerDown(event_);
}

void Pointer::Move(Vec2 position) {
  event_.position = position;
  if (!held_) return;
  ScrollArea* area = ScrollAreaAround(&held_->object());
  // Past 12 units of vertical travel the first target is let go without a click and the scroll
  // area takes the hold. Once it is the one held, this does not repeat.
  if (area && area != held_ && std::abs(position.y - down_at_.y) > kDragBeforeScrolling) {
    Cancel();
    held_ = area;
    area->OnPointerDown(event_);
  }
  if (held_->object().live()) held_->OnDrag(event_);
}

void Pointer::Up(const Object& canvas, Vec2 position) {
  event_.position = position;
  PointerTarget* target = held_;
  // Clears held_, hence the copy, and sends OnPointerUp before any OnClick.
  Cancel();
  if (target && TargetAt(canvas, position) == target) target->OnClick();
}

void Pointer::Wheel(const Object& canvas, Vec2 position, float notches) {
  if (ScrollArea* area = ScrollAreaAround(TopmostAt(canvas, {}, position))) area->ScrollBy(-notches * kPixelsPerNotch);
}

void Pointer::Cancel() {
  // Emptied before the call, so a callback that cancels again finds nothing held.
  if (held_) std::exchange(held_, nullptr)->OnPointerUp(event_);
}

}  // namespace spelltide
