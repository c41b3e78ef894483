// Finds the boxes that may overlap a given one. Rebuilt from nothing at every physics step, by one counting sort.
//
// Each box is filed under the cell of its centre only, so nothing is found twice and a row of cells is one run of
// memory. Large boxes are kept aside and always tried. The grid lies around the boxes' mean and its edge cells take all
// that is beyond, so far-flung boxes are slower but never missed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace spelltide {

class Grid {
 public:
  // An upright box around some shape of the caller's.
  struct Bounds {
    Vec2 centre, half;
    int id;
  };

  Grid();
  void Clear() { added_.clear(); }
  void Add(const Bounds& bounds) { added_.push_back(bounds); }
  void Build();

  // The ids of the bounds that overlap these. The caller may rearrange them; they are valid until the next call.
  std::span<int> Query(Vec2 centre, Vec2 half);

 private:
  static constexpr int kSide = 64;
  static constexpr float kCell = 0.625f;
  static constexpr float kLargeHalf = 1;

  static int Clamped(float cells) { return static_cast<int>(std::min(kSide - 1.0f, std::max(0.0f, cells))); }
  int Column(float x) const { return Clamped((x - corner_.x) * (1 / kCell)); }
  int Row(float y) const { return Clamped((y - corner_.y) * (1 / kCell)); }
  int CellOf(const Bounds& bounds) const { return Row(bounds.centre.y) * kSide + Column(bounds.centre.x); }

  std::vector<Bounds> added_, filed_, large_;
  std::vector<int> found_;
  std::array<std::uint16_t, kSide * kSide + 1> starts_{};
  Vec2 corner_, largest_half_;
};

}  // namespace spelltide
