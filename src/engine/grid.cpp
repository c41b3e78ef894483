/*
 * Build sorts the added boxes into cells, and Query sifts the large ones and the rows of cells
 * within reach. Build moves boxes out of `added_`, so every round needs Clear, the Adds and then
 * Build before any Query.
 */
#include "engine/grid.h"

#include <numeric>

namespace spelltide {
namespace {

constexpr std::size_t kRoom = 1024;
constexpr std::size_t kTooFewToSort = 16;
// `starts_` counts in 16 bits.
constexpr std::size_t kMostFiled = UINT16_MAX;

}  // namespace

Grid::Grid() {
  for (auto* list : {&added_, &filed_, &large_}) list->reserve(kRoom);
  found_.reserve(kRoom);
}

void Grid::Build() {
  // Room for every box, as Query writes an id before it knows whether to keep it.
  found_.resize(added_.size());
  filed_.clear();
  large_.clear();
  const bool worth_sorting = added_.size() > kTooFewToSort && added_.size() <= kMostFiled;
  std::erase_if(added_, [&](const Bounds& bounds) {
    const bool aside = !worth_sorting || std::max(bounds.half.x, bounds.half.y) > kLargeHalf;
    if (aside) large_.push_back(bounds);
    return aside;
  });
  if (added_.empty()) return;

  Vec2 sum;
  largest_half_ = {};
  for (const Bounds& bounds : added_) {
    sum += bounds.centre;
    largest_half_ = {std::max(largest_half_.x, bounds.half.x), std::max(largest_half_.y, bounds.half.y)};
  }
  // Half of 64 cells of 0.625 is 20, so the grid reaches 20 to each side of the mean.
  corner_ = sum * (1.0f / added_.size()) - Vec2{1, 1} * (kSide * kCell / 2);

  starts_.fill(0);
  for (const Bounds& bounds : added_) ++starts_[CellOf(bounds)];
  // Each entry now holds its cell's end, and filing backwards turns it into the start: counts 2,
  // 0, 1 become 2, 2, 3 and then 0, 2, 2.
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  filed_.resize(added_.size());
  for (const Bounds& bounds : added_) filed_[--starts_[CellOf(bounds)]] = bounds;
}

std::span<int> Grid::Query(Vec2 centre, Vec2 half) {
  int* const found = found_.data();
  std::size_t count = 0;
  // Whether a neighbour overlaps is a coin toss to the processor, so this keeps or drops each without a branch.
  const auto sift = [&](const Bounds* from, const Bounds* to) {
    for (; from < to; ++from) {
      found[count] = from->id;
      count += (std::abs(from->centre.x - centre.x) < from->half.x + half.x) &
               (std::abs(from->centre.y - centre.y) < from->half.y + half.y);
    }
  };

  sift(large_.data(), large_.data() + large_.size());
  if (!filed_.empty()) {
    // Boxes are filed by centre, so the search widens by the largest half size among them.
    const Vec2 reach = half + largest_half_;
    const int left = Column(centre.x - reach.x), right = Column(centre.x + reach.x);
    for (int row = Row(centre.y - reach.y), top = Row(centre.y + reach.y); row <= top; ++row) {
      // The next cell's start ends the run; the extra last entry serves the final cell.
      sift(filed_.data() + starts_[row * kSide + left], filed_.data() + starts_[row * kSide + right + 1]);
    }
  }
  return {found, count};
}

}  // namespace spelltide
