// Draws a sprite in the world, at its object's pose. Greater depth is drawn first.
#pragma once

#include <array>
#include <initializer_list>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/routine.h"

namespace spelltide {

enum class Shader {
  SpritesDefault,
  Silhouette,  // the sprite's shape in one flat colour
};

class SpriteRenderer final : public Component {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, Color color = {}) : sprite(sprite), color(color) {}

  const Sprite* sprite;
  Color color;
  Shader shader = Shader::SpritesDefault;
  bool flip_y = false;
  // Repeats the sprite over the whole view, fixed to the world's origin.
  bool tiled = false;
  // For things that move in coarse steps: the picture trails its object by about this many seconds, and so glides.
  float glide = 0;

 private:
  friend class WorldView;

  void Wake() override;
  void Sleep() override;

  int slot_ = -1;
  unsigned order_ = 0;  // settles ties in depth: later woken, later drawn
  bool shown_ = false;
  Vec2 shown_at_;
};

// A short run of sprites, cheap to copy into a routine.
class Frames {
 public:
  Frames() = default;
  Frames(std::initializer_list<const Sprite*> sprites) {
    for (const Sprite* sprite : sprites) Add(sprite);
  }

  void Add(const Sprite* sprite) { sprites_.at(size_++) = sprite; }
  int size() const { return size_; }
  const Sprite*& operator[](int index) { return sprites_.at(index); }
  const Sprite* operator[](int index) const { return sprites_.at(index); }
  auto begin() const { return sprites_.begin(); }
  auto end() const { return sprites_.begin() + size_; }

 private:
  std::array<const Sprite*, 21> sprites_{};
  int size_ = 0;
};

// Shows each frame for `seconds` of scaled time.
Routine PlayFrames(SpriteRenderer& renderer, Frames frames, float seconds);

}  // namespace spelltide
