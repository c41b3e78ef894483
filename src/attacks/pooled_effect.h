// The base of whatever comes out of a pool, shows a run of frames and goes back: attacks, blasts, sparks and smoke.
// It sits on the pooled object itself; its picture and hit box may lie on a child.
#pragma once

#include <span>

#include "attacks/parameters.h"
#include "engine/collider.h"
#include "engine/pool.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

// Each time the hit box is switched on, everything inside it is hit once.
enum class Box { Keep, On, Off };

inline constexpr int kBlank = 0;

// One step of an animation.
struct Cue {
  int frame;  // from 1, or kBlank
  float hold;
  Box box = Box::Keep;
};

class PooledEffect : public Behaviour {
 public:
  // For the template: also puts the object to sleep, with its hit box off, until its first use.
  void Wire(Pool& pool, SpriteRenderer& renderer, BoxCollider* box = nullptr);

 protected:
  SpriteRenderer& renderer() const { return *renderer_; }
  BoxCollider& box() const { return *box_; }
  void ResizeBox(Vec2 size) { box_->size = AtDepth(size, box_->size.z); }
  // Turns the object along the aim and gives the angle drawn.
  float TakeAim(const Aim& aim);

  void ShowFrame(int frame);
  // Applies the cue and gives its hold to wait for.
  Wait Show(Cue cue);
  Routine Play(std::span<const Cue> cues);
  Routine Play(int first, int last, float hold);
  // Plays the frames from `first` on, then ends the use.
  Routine PlayOut(int first, float hold);

  // Stops every routine, takes the object off whatever it was hung on and returns it to the pool it came from.
  void EndUse();

  Frames frames_;  // of the present use

 private:
  Pool* pool_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  BoxCollider* box_ = nullptr;
};

}  // namespace spelltide
