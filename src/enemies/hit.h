// What an attack does to each enemy it touches.
#pragma once

namespace spelltide {

struct Hit {
  float damage = 0;
  float death_chance = 0;  // percent
  float stun_time = 0;
  float freeze_time = 0;
};

}  // namespace spelltide
