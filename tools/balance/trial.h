// One battle played by the bot, and what was seen of it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "database/rows.h"
#include "driver/headless_game.h"

namespace spelltide {

// A battle is given up after this long, and counts as having lasted that.
inline constexpr int kLongestMinutes = 30;

// The nodes in the order in which a player who has read them all would fill them: 15 of them take every point.
inline constexpr int kResearchOrder[] = {1, 2, 13, 4, 9, 10, 8, 14, 20, 3, 17, 5, 6, 11, 21};

struct Trial {
  int class_id = row::kFirstClass, area = 1, subject = 1;
  bool veteran = false;  // full research and a mastered class
  bool stands_still = false;
  int gift = 0;  // a row of the ability table that is held from the start
};

struct Outcome {
  // In minutes; infinite for what never happened.
  float life = 0, first_death = INFINITY, first_level = INFINITY, first_combination = INFINITY;
  float last_stand = INFINITY;  // seconds from the last moment at half life to the first death
  float kills = 0, points = 0;
  // By minute: the mean number of enemies on the screen, the share of life lost to hits, and the level and kills so
  // far.
  std::array<float, kLongestMinutes> crowd{}, hurt{}, level{}, slain{};
};

// From the menu to the end of the battle.
Outcome Fight(HeadlessGame& game, const Trial& trial);
// Plays the battle that has just opened.
Outcome PlayOut(HeadlessGame& game, bool stands_still = false);

// The value of `figure` that `share` of the results fall short of.
template <class Result, class Figure>
float Quantile(const std::vector<Result>& results, Figure figure, float share) {
  std::vector<float> values;
  for (const Result& result : results) values.push_back(std::invoke(figure, result));
  std::ranges::sort(values);
  const float place = share * (values.size() - 1);
  return (values[std::floor(place)] + values[std::ceil(place)]) / 2;
}

template <class Result, class Figure>
float Median(const std::vector<Result>& results, Figure figure) {
  return Quantile(results, figure, 0.5f);
}

}  // namespace spelltide
