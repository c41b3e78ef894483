/*
 * Runs the life of a pooled effect, from wiring the template to handing the object back. Wire must
 * come first, as the other methods use its pointers unchecked; the animations all pass through
 * Show.
 */
#include "attacks/pooled_effect.h"

#include "database/assets.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace spelltide {

void PooledEffect::Wire(Pool& pool, SpriteRenderer& renderer, BoxCollider* box) {
  pool_ = &pool;
  renderer_ = &renderer;
  box_ = box;
  if (box_) box_->SetEnabled(false);
  object().SetActive(false);
}

float PooledEffect::TakeAim(const Aim& aim) {
  const float angle = AngleOf(Normalized(aim.to - aim.from)) + 0.2f * Random::Range(-aim.spread, aim.spread);
  object().SetRotation(angle);
  return angle;
}

void PooledEffect::ShowFrame(int frame) {
  // Frames count from 1, so frame 1 is frames_[0].
  renderer_->sprite = frame == kBlank ? Assets::Sprite_Trans : frames_[frame - 1];
}

Wait PooledEffect::Show(Cue cue) {
  ShowFrame(cue.frame);
  if (cue.box != Box::Keep) box_->SetEnabled(cue.box == Box::On);
  return Wait(cue.hold);
}

// The span does not own its cues, so their array must outlive the routine.
Routine PooledEffect::Play(std::span<const Cue> cues) {
  for (const Cue& cue : cues) co_await Show(cue);
}

Routine PooledEffect::Play(int first, int last, float hold) {
  for (int frame = first; frame <= last; ++frame) co_await Show({frame, hold});
}

Routine PooledEffect::PlayOut(int first, float hold) {
  co_await Play(first, frames_.size(), hold);
  EndUse();
}

void PooledEffect::EndUse() {
  object().SetActive(false);
  ShowFrame(kBlank);
  if (box_) box_->SetEnabled(false);
  object().SetParent(object().scene().world());
  // This comes last because the object may be spawned again once it is back.
  pool_->Return(object());
}

}  // namespace spelltide
