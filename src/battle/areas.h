// What sets the eight areas apart, other than their weather and what the explanation table says of them.
#pragma once

#include <array>

#include "battle/enemy_waves.h"

namespace spelltide {

namespace area_id {
inline constexpr int kFields = 1, kSteppe = 2, kWaste = 3, kThundercrag = 4, kGarden = 5, kCrucible = 6;
inline constexpr int kArchive = 7, kSluice = 8;
}  // namespace area_id

// An enemy level that no battle reaches, however the schedule is randomised.
inline constexpr int kNever = 9999999;

struct Arrival {
  int id = 0;
  int level = kNever;
  int cap = 0;
};

struct Area {
  int land_type;  // 0: one of the first seven, by chance
  float item_delay, chest_delay;
  float enemy_delay, enemy_delay_step;
  int head_start;  // steps of growth that the enemies begin with
  float kill_mana = 0;
  float haste = 0;  // brings every arrival forward, and lowers its cap
  int point_bonus = 100;
  int opening_picks = 0;
  int mites;
  std::array<Arrival, std::size(unit_id::kScheduled)> arrivals;  // a unit id that is not listed never comes
  std::array<int, 5> void_zone_levels{kNever, kNever, kNever, kNever, kNever};
  std::array<StatGrowth, 8> growth;
};

// Null for an id outside 1 to 8.
const Area* FindArea(int id);

}  // namespace spelltide
