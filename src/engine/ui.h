// Interface components. They sit on objects under the scene's canvas, fill their object's rectangle and are drawn in
// tree order, parents first. A pointer goes to the topmost image or pointer target under it, and from there up the tree
// to the first target, so a panel blocks what lies beneath it.
#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/resources.h"

namespace spelltide {

inline constexpr Vec2 kScreenSize{720, 1280};

class Image final : public Component {
 public:
  enum class Fit {
    Stretch,  // a sprite with a border keeps the border's size
    Inside,   // keeps its shape, whole
    Cover,    // keeps its shape, cropped
  };
  enum class Fill { FromLeft, FromBottom, Clockwise, CounterClockwise };  // the last two sweep from the top

  explicit Image(const Sprite* sprite = nullptr, Color color = {}) : sprite(sprite), color(color) {}

  const Sprite* sprite;
  Color color;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::FromLeft;
  float fill_amount = 1;
  bool blocks_pointer = true;
};

inline constexpr float kFadeStep = 0.02f;  // seconds of scaled time
// The image's opacity goes from nothing to full, or back, in `steps` steps after the first.
Routine FadeIn(Image& image, int steps);
Routine FadeOut(Image& image, int steps);

// Fades an object and all on it. It does not change what the pointer reaches.
struct Opacity final : Component {
  float value = 1;
};

// The one pointer. Targets are handed the same object each time, and it stays up to date, so they may keep its address.
struct PointerEvent {
  Vec2 position;  // on the screen, from the bottom left
};

class PointerTarget : public Behaviour {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // Comes wherever the pointer is let go, even if the target has been hidden meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, if the pointer is still over the target.
  virtual void OnClick() {}
};

class Button final : public PointerTarget {
 public:
  explicit Button(std::function<void()> on_click = {}) : on_click(std::move(on_click)) {}

  std::function<void()> on_click;
  bool interactable = true;
  // Darkens the button and all on it while it is held, and greys it while it is not interactable.
  bool shows_state = true;
  // Cleared where the owner greys the label itself, which dimmed twice could not be read.
  bool dims_text = true;

  Color tint() const;

  void OnPointerDown(const PointerEvent&) override { held_ = true; }
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnClick() override;

 private:
  bool held_ = false;
};

inline void SetPressable(Object* button, bool pressable) { button->Get<Button>()->interactable = pressable; }

// Clips its children to its rectangle, and slides `content` up and down behind it by a drag or the wheel.
// A drag that starts on a button inside is taken over once it has gone a few pixels.
class ScrollArea final : public PointerTarget {
 public:
  Object* content = nullptr;  // a child; its size, scale and pivot set how far it can go
  Object* thumb = nullptr;    // optional: a child that is placed and sized as a scroll bar

  void ScrollBy(float pixels);
  void ScrollToTop() { ScrollBy(-1e9f); }

  void OnEnable() override { speed_ = 0; }
  void Update() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent&) override { held_ = false; }

 private:
  bool held_ = false;
  float last_y_ = 0;
  float dragged_ = 0;  // in this frame
  float speed_ = 0;    // pixels a frame
};

}  // namespace spelltide
