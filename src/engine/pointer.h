// Routes the one pointer, a finger or the mouse, to the canvas. What it goes down on keeps it until it is let go.
#pragma once

#include "engine/ui.h"

namespace spelltide {

// The target that a pointer going down at this screen position would reach, or null.
PointerTarget* TargetAt(const Object& canvas, Vec2 position);

class Pointer {
 public:
  void Down(const Object& canvas, Vec2 position);
  void Move(Vec2 position);
  void Up(const Object& canvas, Vec2 position);
  void Wheel(const Object& canvas, Vec2 position, float notches);
  // Lets go without a click.
  void Cancel();

  const PointerTarget* held() const { return held_; }

 private:
  PointerEvent event_;
  PointerTarget* held_ = nullptr;
  Vec2 down_at_;
};

}  // namespace spelltide
