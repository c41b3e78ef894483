// One sheet of falling rain.
#pragma once

#include "engine/behaviour.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

inline constexpr int kShower = 1, kDownpour = 2;

class C_Battle_WeatherObj : public Behaviour {
 public:
  SpriteRenderer* SpriteRenderer_WeatherObj = nullptr;

  // Slants it, lets it fall once and puts it back in its pool.
  void Start_WeatherObj(int WeatherObjID);

 private:
  Routine Rain_Animation(int kind);
};

}  // namespace spelltide
