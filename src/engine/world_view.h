// Turns the live sprite renderers of a scene into quads, as its camera sees them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

class WorldView {
 public:
  WorldView();

  void Draw(Scene& scene, Resources& resources, DrawList& list);

 private:
  friend class SpriteRenderer;

  struct Place {
    std::uint64_t key;  // far to near, then by age
    std::uint32_t quad;
  };

  void Add(SpriteRenderer& renderer);
  void Remove(SpriteRenderer& renderer);

  static void Glide(SpriteRenderer& renderer, Pose& pose);
  void Queue(const SpriteRenderer& renderer, const Pose& on_screen);
  void QueueLayer(const SpriteRenderer& renderer, const Sprite& sprite, Color color, const Pose& on_screen);
  void QueueTiles(const SpriteRenderer& renderer, const Pose& view, float depth);

  std::vector<SpriteRenderer*> renderers_;
  unsigned last_order_ = 0;
  std::vector<Quad> quads_;
  std::vector<Place> places_;
};

}  // namespace spelltide
