/*
 * Fades images, tints buttons and scrolls lists. ScrollBy does all the moving of a list: OnDrag
 * calls it at once for each movement, and Update once a frame for the glide after release. OnDrag
 * also adds up the frame's movement, from which Update derives the speed.
 */
#include "engine/ui.h"

#include <algorithm>

namespace spelltide {
namespace {

constexpr float kScrollFriction = 0.94f;  // the share of its speed that a flung list keeps each frame
constexpr float kShortestThumb = 48;

}  // namespace

Routine FadeIn(Image& image, int steps) {
  // The float parameter keeps the division from being one of integers. `steps` must not be 0, and
  // the image must outlive the routine. Ten steps set 0, 0.1 and so on to 1.
  return Steps(steps, Wait(kFadeStep), [&image, steps](float i) { image.color.a = i / steps; });
}

Routine FadeOut(Image& image, int steps) {
  return Steps(steps, Wait(kFadeStep), [&image, steps](float i) { image.color.a = (steps - i) / steps; });
}

Color Button::tint() const {
  if (!shows_state) return {};
  if (!interactable) return {0.62f, 0.62f, 0.62f};
  return held_ ? Color{0.82f, 0.82f, 0.82f} : Color{};
}

void Button::OnClick() {
  if (interactable && on_click) on_click();
}

void ScrollArea::ScrollBy(float pixels) {
  const Rect window = object().rect();
  const float length = content->size.y * content->scale.y;
  const float travel = std::max(0.0f, length - window.size().y);
  // The position at which the content's top meets the window's; scrolling on raises it from there
  // by up to `travel`.
  const float at_top = window.max.y - content->rect().max.y * content->scale.y;
  const float scrolled = std::clamp(content->position.y - at_top + pixels, 0.0f, travel);
  content->position.y = at_top + scrolled;

  if (!thumb) return;
  thumb->SetActive(travel > 0);
  // Nothing to scroll, and `travel` is a divisor below.
  if (travel == 0) return;
  // A window of 400 over a length of 1000 gives a thumb of 160, which covers the other 240 as
  // `scrolled` goes from 0 to 600.
  thumb->size.y = std::max(kShortestThumb, window.size().y * window.size().y / length);
  thumb->position.y = window.max.y - thumb->size.y / 2 - (window.size().y - thumb->size.y) * scrolled / travel;
}

void ScrollArea::Update() {
  if (held_) {
    // Averaging smooths the fling, and halves the speed each frame that the pointer rests, so a
    // drag that stops before release hardly glides.
    speed_ = (speed_ + std::exchange(dragged_, 0)) / 2;
  } else {
    speed_ = std::abs(speed_) < 0.1f ? 0 : speed_ * kScrollFriction;
  }
  // While held, OnDrag has already moved the content.
  ScrollBy(held_ ? 0 : speed_);  // also keeps a list that has changed its length in bounds
}

void ScrollArea::OnPointerDown(const PointerEvent& pointer) {
  held_ = true;
  last_y_ = pointer.position.y;
  speed_ = dragged_ = 0;
}

void ScrollArea::OnDrag(const PointerEvent& pointer) {
  const float moved = pointer.position.y - std::exchange(last_y_, pointer.position.y);
  dragged_ += moved;
  ScrollBy(moved);
}

}  // namespace spelltide
