/*
 * Turns the registered sprite renderers into screen quads and appends them to the draw list, far
 * ones first. Draw queues the layers that touch the screen in quads_, with a small sort record for
 * each in places_; both are emptied and refilled on each call. What a picture needs from one Draw
 * to the next, such as where a glide has got to, stays in its renderer.
 */
#include "engine/world_view.h"

#include <algorithm>
#include <bit>

#include "engine/scene.h"
#include "engine/ui.h"

namespace spelltide {
namespace {

// Room set aside in advance, not a limit: the vectors still grow past it.
constexpr std::size_t kRoom = 8192;
constexpr float kFarthest = 900;
// A gliding picture whose object has gone further than this was put there, and jumps with it.
constexpr float kLongestGlide = 1.5f;

// Boxes overlap when twice the distance between their middles is less than their widths together,
// and likewise for heights. The absolute values allow for turned and flipped quads, whose sides
// can be negative.
bool OnScreen(const Quad& quad) {
  const Vec2 off_centre = quad.corner + (quad.across + quad.up - kScreenSize) * 0.5f;
  return 2 * std::abs(off_centre.x) < std::abs(quad.across.x) + std::abs(quad.up.x) + kScreenSize.x &&
         2 * std::abs(off_centre.y) < std::abs(quad.across.y) + std::abs(quad.up.y) + kScreenSize.y;
}

// Holds the followed body and the camera back to where they were between two physics steps, while the world is drawn.
class BetweenSteps {
 public:
  explicit BetweenSteps(Scene& scene) : scene_(scene), camera_(scene.camera().position) {
    if (!scene.followed) return;
    followed_ = scene.followed->position;
    scene.followed->Move(-scene.FollowLag());
    scene.camera().Move(-scene.FollowLag());
  }
  // Restores the saved positions instead of adding the lag back, so no rounding error builds up.
  // scene.followed must stay the same in between, as followed_ is filled only if it was set at the
  // start.
  ~BetweenSteps() {
    if (scene_.followed) scene_.followed->position = followed_;
    scene_.camera().position = camera_;
  }

 private:
  Scene& scene_;
  Vec3 camera_, followed_;
};

}  // namespace

WorldView::WorldView() {
  renderers_.reserve(kRoom);
  quads_.reserve(kRoom);
  places_.reserve(kRoom);
}

void WorldView::Add(SpriteRenderer& renderer) {
  renderer.slot_ = static_cast<int>(renderers_.size());
  // Slots change when other renderers are removed, so age needs a number of its own.
  renderer.order_ = ++last_order_;
  renderer.shown_ = false;
  renderers_.push_back(&renderer);
}

void WorldView::Remove(SpriteRenderer& renderer) {
  // The last renderer fills the gap: taking slot 2 out of five moves the one in slot 4 there.
  // Removing the last one works too, as it is merely assigned to itself.
  renderers_[renderer.slot_] = renderers_.back();
  renderers_[renderer.slot_]->slot_ = renderer.slot_;
  renderers_.pop_back();
}

void WorldView::Draw(Scene& scene, Resources& resources, DrawList& list) {
  const BetweenSteps between_steps(scene);
  // Pixels to a world unit: a screen 1000 high and a size of 5 give 100. The lower bound of 0.5
  // rules out a division by zero.
  const float zoom = kScreenSize.y / 2 / std::max(scene.orthographic_size, 0.5f);
  const Pose view{{zoom, 0}, {0, zoom}, kScreenSize * 0.5f - scene.camera().position.xy() * zoom};

  quads_.clear();
  places_.clear();
  for (SpriteRenderer* renderer : renderers_) {
    Pose pose = renderer->object().WorldPose();
    // The negated range also rejects a depth that is not a number. With shown_ cleared, a picture
    // that comes back starts at its true place instead of gliding from an old one.
    if (!(pose.depth >= 0 && pose.depth <= kFarthest)) {
      renderer->shown_ = false;
      continue;
    }
    if (renderer->glide > 0) Glide(*renderer, pose);
    if (renderer->color.a <= 0 || !resources.Use(renderer->sprite)) continue;
    renderer->tiled ? QueueTiles(*renderer, view, pose.depth) : Queue(*renderer, view * pose);
  }

  // Layers and tiles of one renderer share a key. The quad index keeps them in queued order, so a
  // sheath is drawn over its sprite.
  std::sort(places_.begin(), places_.end(),
            [](const Place& a, const Place& b) { return a.key != b.key ? a.key < b.key : a.quad < b.quad; });
  for (const Place& place : places_) list.quads.push_back(quads_[place.quad]);
}

void WorldView::Glide(SpriteRenderer& renderer, Pose& pose) {
  const Vec2 behind = pose.origin - renderer.shown_at_;
  if (renderer.shown_ && Dot(behind, behind) < kLongestGlide * kLongestGlide) {
    // With a glide of 0.08 and a frame of 0.02 this covers 0.02 / 0.10, a fifth of the gap. Draw
    // calls Glide only for a positive glide, so the divisor is above zero even if no time has
    // passed.
    pose.origin = renderer.shown_at_ + behind * (Time::Delta() / (Time::Delta() + renderer.glide));
  }
  renderer.shown_at_ = pose.origin;
  renderer.shown_ = true;
}

void WorldView::Queue(const SpriteRenderer& renderer, const Pose& on_screen) {
  QueueLayer(renderer, *renderer.sprite, renderer.color, on_screen);
  if (const Sprite* sheath = renderer.sprite->sheath)
    QueueLayer(renderer, *sheath, {1, 1, 1, renderer.color.a}, on_screen);
}

void WorldView::QueueLayer(const SpriteRenderer& renderer, const Sprite& sprite, Color color, const Pose& on_screen) {
  const Vec2 right = on_screen.right * (1 / sprite.pixels_per_unit);
  const Vec2 up = on_screen.up * ((renderer.flip_y ? -1 : 1) / sprite.pixels_per_unit);
  // In pixels from the pivot: a sprite 100 wide with its pivot at 0.5 and a crop starting at 10
  // gives -40.
  const Vec2 corner = sprite.crop.min - Vec2{sprite.size.x * sprite.pivot.x, sprite.size.y * sprite.pivot.y};
  const Quad quad{.sprite = &sprite,
                  .corner = on_screen.origin + right * corner.x + up * corner.y,
                  .across = right * sprite.crop.size().x,
                  .up = up * sprite.crop.size().y,
                  .color = color,
                  .silhouette = renderer.shader == Shader::Silhouette && &sprite == renderer.sprite};
  if (!OnScreen(quad)) return;
  // The bits of a float that is not negative rise as it does.
  const std::uint64_t nearness = ~std::bit_cast<std::uint32_t>(std::abs(on_screen.depth));
  places_.push_back({nearness << 32 | renderer.order_, static_cast<std::uint32_t>(quads_.size())});
  quads_.push_back(quad);
}

void WorldView::QueueTiles(const SpriteRenderer& renderer, const Pose& view, float depth) {
  const Vec2 tile = renderer.sprite->size * (1 / renderer.sprite->pixels_per_unit);
  const Vec2 low = view.Inverse({}), high = view.Inverse(kScreenSize);
  // Rounds down, as a plain cast would take -0.5 to 0 and leave a gap on the low side.
  const auto index = [](float at, float size) { return static_cast<int>(std::floor(at / size)); };
  // Tiles are counted from the world's origin, so they stay put while the camera moves. The extra
  // row and column are for a pivot that shifts each tile towards the low side.
  for (int row = index(low.y, tile.y); row <= index(high.y, tile.y) + 1; ++row) {
    for (int column = index(low.x, tile.x); column <= index(high.x, tile.x) + 1; ++column) {
      Queue(renderer, view * Pose{.origin = {column * tile.x, row * tile.y}, .depth = depth});
    }
  }
}

}  // namespace spelltide
