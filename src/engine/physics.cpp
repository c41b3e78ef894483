#include "engine/physics.h"

#include <bit>

namespace spelltide {
namespace {

constexpr std::size_t kBoxRoom = 4096, kPairRoom = 65536;

// Bodies that share less depth than this pass through one another.
constexpr float kLeastSharedDepth = 0.25f;
// Bodies at rest against one another still overlap by the rest, so that their contact lasts.
constexpr float kBodyShare = 0.96f;
// The share of an overlap that one pass undoes. All of it would make a packed crowd tremble.
constexpr float kFirmness = 0.6f;
constexpr int kPasses = 2;
// A walker shrugs off this much squeeze; each unit more takes kGrip world units off its step.
constexpr float kSlack = 0.3f, kGrip = 0.12f;

// Most boxes touch only a few others, and a run that short is quicker read through than sorted and searched.
constexpr int kLongestUnsorted = 12;

Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// 0 for two ellipses on one spot, 1 where they just touch.
float Closeness(Vec2 apart, Vec2 per_reach) { return Length({apart.x * per_reach.x, apart.y * per_reach.y}); }

bool Holds(std::span<const std::uint32_t> run, std::uint32_t spell) {
  return std::ssize(run) > kLongestUnsorted ? std::ranges::binary_search(run, spell)
                                            : std::ranges::count(run, spell) > 0;
}

// Moves those to keep to the front, without a branch that the processor would guess wrong half the time.
std::span<int> Sift(std::span<int> ids, auto keep) {
  std::size_t kept = 0;
  for (const int id : ids) {
    ids[kept] = id;
    kept += keep(id);
  }
  return ids.first(kept);
}

}  // namespace

Physics::Physics() {
  boxes_.reserve(kBoxRoom);
  shapes_.reserve(kBoxRoom);
  bodies_.reserve(kBoxRoom);
  touched_.reserve(kPairRoom);
  touched_before_.reserve(kPairRoom);
  contacts_.reserve(kPairRoom);
  neighbours_.reserve(kPairRoom);
}

void Physics::Arm(BoxCollider& box) {
  box.spell_ = ++last_spell_;
  box.touched_begin_ = box.touched_end_ = 0;
  if (box.slot_ >= 0) return;
  box.slot_ = static_cast<int>(boxes_.size());
  boxes_.push_back(&box);
}

void Physics::Remove(BoxCollider& box) {
  if (box.slot_ < 0) return;
  boxes_[box.slot_] = boxes_.back();
  boxes_[box.slot_]->slot_ = box.slot_;
  boxes_.pop_back();
  box.slot_ = -1;
}

void Physics::Step() {
  GatherShapes();
  touched_.swap(touched_before_);
  touched_.clear();
  contacts_.clear();
  for (const Shape& shape : shapes_) {
    if (shape.box->heard_) FindContacts(shape);
  }
  SeparateBodies();
  DeliverContacts();
}

Physics::Shape Physics::ShapeOf(BoxCollider& box) {
  const Pose pose = box.object().WorldPose();
  const float depth = pose.depth + box.center.z * pose.depth_scale;
  const float half_depth = std::abs(box.size.z * pose.depth_scale) / 2;
  Shape shape{.centre = pose.At(box.center.xy()),
              .axis = {1, 0},
              .near = depth - half_depth,
              .far = depth + half_depth,
              .spell = box.spell_,
              .box = &box};
  if (pose.right.y == 0 && pose.up.x == 0) {
    shape.bound = shape.half = Abs({pose.right.x * box.size.x, pose.up.y * box.size.y}) * 0.5f;
    return shape;
  }
  const float width = Length(pose.right), height = Length(pose.up);
  shape.axis = width > 0 ? pose.right * (1 / width) : Vec2{pose.up.y, -pose.up.x} * (1 / height);
  shape.half = Abs({width * box.size.x, height * box.size.y}) * 0.5f;
  const Vec2 lean = Abs(shape.axis);
  shape.bound = {Dot(lean, shape.half), Dot({lean.y, lean.x}, shape.half)};
  return shape;
}

void Physics::GatherShapes() {
  shapes_.clear();
  bodies_.clear();
  for (Grid& grid : layers_) grid.Clear();
  for (std::size_t i = 0; i < boxes_.size();) {
    BoxCollider& box = *boxes_[i];
    if (!std::exchange(box.owed_test_, false) && !box.enabled_) {
      Remove(box);
      continue;
    }
    const int id = static_cast<int>(i++);
    const Shape& shape = shapes_.emplace_back(ShapeOf(box));
    if (box.layer_) layers_[std::countr_zero(box.layer_)].Add({shape.centre, shape.bound, id});
    if (box.solid && box.enabled_) {
      const float most_pushed = box.frozen ? 0 : box.holds_ground ? Length(shape.centre - box.settled_at_) : INFINITY;
      bodies_.push_back(
          {shape.centre, shape.bound * kBodyShare, most_pushed > 0.001f ? 1 / box.mass : 0, most_pushed, id});
    }
  }
  for (Grid& grid : layers_) grid.Build();
}

// For shapes whose upright bounds are known to overlap.
inline bool Physics::Overlap(const Shape& a, const Shape& b) {
  const Vec2 apart = b.centre - a.centre;
  const float cosine = std::abs(Dot(a.axis, b.axis)), sine = std::abs(Cross(a.axis, b.axis));
  const auto meet_along = [&](const Shape& own, const Shape& other) {
    return (std::abs(Dot(apart, own.axis)) < own.half.x + Dot(other.half, {cosine, sine})) &
           (std::abs(Cross(own.axis, apart)) < own.half.y + Dot(other.half, {sine, cosine}));
  };
  return (a.near < b.far) & (b.near < a.far) & meet_along(a, b) & (b.axis.y == 0 || meet_along(b, a));
}

void Physics::FindContacts(const Shape& own) {
  BoxCollider& box = *own.box;
  const auto before = std::span(touched_before_).subspan(box.touched_begin_, box.touched_end_ - box.touched_begin_);
  box.touched_begin_ = static_cast<int>(touched_.size());
  for (unsigned layers = box.heard_; layers; layers &= layers - 1) {
    const std::span<int> near = layers_[std::countr_zero(layers)].Query(own.centre, own.bound);
    for (const int id : Sift(near, [&](int id) { return (&shapes_[id] != &own) & Overlap(own, shapes_[id]); })) {
      const Shape& other = shapes_[id];
      touched_.push_back(other.spell);
      const bool first = !Holds(before, other.spell);
      if (first || box.every_step_) contacts_.push_back({&box, other.box, box.switches_, other.box->switches_, first});
    }
  }
  box.touched_end_ = static_cast<int>(touched_.size());
  if (box.touched_end_ - box.touched_begin_ > kLongestUnsorted)
    std::sort(touched_.begin() + box.touched_begin_, touched_.end());
}

// Bodies push as the ellipses inside their boxes: boxes would lock into rows, while these slide round one another.
void Physics::SeparateBodies() {
  const int count = static_cast<int>(bodies_.size());
  crowd_.Clear();
  for (int i = 0; i < count; ++i) crowd_.Add({bodies_[i].centre, bodies_[i].half, i});
  crowd_.Build();

  neighbours_.clear();
  for (int i = 0; i < count; ++i) {
    const Shape& a = shapes_[bodies_[i].shape];
    const std::span<int> later = Sift(crowd_.Query(bodies_[i].centre, bodies_[i].half), [i](int j) { return j > i; });
    for (const int j : later) {
      const Shape& b = shapes_[bodies_[j].shape];
      const bool share_depth = std::min(a.far, b.far) - std::max(a.near, b.near) >= kLeastSharedDepth;
      const float give = bodies_[i].give + bodies_[j].give;
      const Vec2 reach = bodies_[i].half + bodies_[j].half;
      if (share_depth && give > 0) neighbours_.push_back({i, j, {1 / reach.x, 1 / reach.y}, kFirmness / give});
    }
  }

  for (int pass = 0; pass < kPasses; ++pass) {
    for (const auto& [i, j, per_reach, firmness] : neighbours_) {
      Body &a = bodies_[i], &b = bodies_[j];
      Vec2 apart = b.centre - a.centre;
      if (Dot(apart, apart) < 1e-10f) apart = Direction(137.5f * (i + j)) * 0.001f;  // born on the same spot
      const Vec2 push = apart * (std::max(1 / Closeness(apart, per_reach) - 1, 0.0f) * firmness);
      a.centre -= push * a.give;
      b.centre += push * b.give;
    }
  }
  for (int i = 0; i < count; ++i) {
    const Body& body = bodies_[i];
    const Shape& shape = shapes_[body.shape];
    Vec2 pushed = body.centre - shape.centre;
    if (shape.box->holds_ground) pushed += Normalized(shape.box->settled_at_ - shape.centre) * Friction(i);
    if (Dot(pushed, pushed) > body.most_pushed * body.most_pushed) pushed = Normalized(pushed) * body.most_pushed;
    shape.box->object().Move(pushed);
    shape.box->settled_at_ = shape.centre + pushed;
  }
}

// Deep in a crowd the pushes from all sides cancel, and a body would swim through. What holds it there is the overlap
// that the passes could not undo.
float Physics::Friction(int body) const {
  float squeeze = 0;
  for (const auto& [i, j, per_reach, _] : neighbours_) {
    if (i != body && j != body) continue;
    squeeze += std::max(0.0f, 1 - Closeness(bodies_[j].centre - bodies_[i].centre, per_reach));
  }
  return std::max(0.0f, squeeze - kSlack) * kGrip;
}

void Physics::DeliverContacts() {
  for (const Contact& contact : contacts_) {
    const auto holds = [&] {
      return contact.own->switches_ == contact.own_switches && contact.other->switches_ == contact.other_switches;
    };
    if (contact.first && holds()) contact.own->listener_->OnTouch(contact.other->object());
    if (contact.own->every_step_ && holds()) contact.own->listener_->OnTouching(contact.other->object());
  }
}

}  // namespace spelltide
