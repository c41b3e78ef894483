/*
 * Gives canvas pictures endless motion. Each motion is a function from elapsed seconds to a pose,
 * and one small behaviour feeds it the time, so a pose never builds on the one before. Turning,
 * breathing and drifting motes are all made this way, and the medallion stacks turning pictures
 * around a portrait.
 */
#include "scenes/flourishes.h"

#include "scenes/widgets.h"

namespace spelltide {
namespace {

constexpr int kMotes = 28;

// Poses its object from the seconds for which it has been shown.
class Flourish final : public Behaviour {
 public:
  // Posing at once keeps the object from showing unposed before its first update.
  explicit Flourish(std::function<void(float)> pose) : pose_(std::move(pose)) { pose_(0); }

  void Update() override { pose_(seconds_ += Time::kFrame); }

 private:
  std::function<void(float)> pose_;
  float seconds_ = 0;
};

float Fraction(float value) { return value - std::floor(value); }

}  // namespace

void KeepTurning(Image& image, float degrees_per_second) {
  Object& object = image.object();
  object.Add<Flourish>([&object, degrees_per_second](float t) { object.SetRotation(t * degrees_per_second); });
}

void KeepBreathing(Object& object) {
  Opacity& opacity = object.Add<Opacity>();
  // The opacity starts at 1, sinks to 0.6 and returns in about 2.4 seconds.
  object.Add<Flourish>([&opacity](float t) { opacity.value = 0.8f + 0.2f * std::cos(t * 2.6f); });
}

void AddMotes(Object& parent, Color color) {
  Object& motes = AddGroup(parent, "Motes");
  for (int i = 0; i < kMotes; ++i) {
    // Irrational strides scatter them evenly, in no pattern that the eye finds.
    const float across = Fraction(i * 0.618034f), start = Fraction(i * 0.414214f), nearness = Fraction(i * 0.732051f);
    Image& mote = AddImage(motes, "Mote", UiSprite("Glow"), {}, Vec2{1, 1} * (9 + 17 * nearness), color);
    mote.object().Add<Flourish>([=, &mote](float t) {
      // Larger motes climb faster, from about 40 seconds a screen down to about 15, and wrap to
      // the bottom.
      const float height = Fraction(start + t * (0.025f + 0.04f * nearness));
      const float sway = 16 * std::sin(t * 0.8f + i);
      mote.object().position = {(across - 0.5f) * kScreenSize.x + sway, (height - 0.5f) * kScreenSize.y, 0};
      // The factor is 0 at both edges and 1 halfway, which hides the wrap.
      mote.color.a = color.a * 4 * height * (1 - height);
    });
  }
}

// Returns the empty picture in the middle, for the caller to fill.
Image& AddMedallion(Object& parent, std::string_view name, Vec2 at, Color light) {
  Object& medallion = AddGroup(parent, "Medallion", at);
  AddImage(medallion, "Glow", UiSprite("Glow"), {}, {900, 900}, light.WithAlpha(0.4f));
  KeepTurning(AddImage(medallion, "Rays", UiSprite("Rays"), {}, {860, 860}, light.WithAlpha(0.45f)), -5);
  KeepTurning(AddImage(medallion, "Sigil", UiSprite("Sigil"), {}, {460, 460}, light.WithAlpha(0.8f)), 3);
  AddImage(medallion, "Disc", UiSprite("Disc"), {}, {250, 250}, palette::kInk);
  AddImage(medallion, "Ring", UiSprite("Ring"), {}, {270, 270}, palette::kGold);
  return AddPicture(medallion, name, nullptr, {}, {190, 190});
}

}  // namespace spelltide
