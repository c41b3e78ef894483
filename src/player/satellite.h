// One of the satellites that circle the mage: its frames, and what it does to an enemy that it runs into. How many
// there are and where they fly is the mage's business.
#pragma once

#include "engine/collider.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

class V_SoundManager;

// The values of ApplyID_Satellite, which also choose the sprites.
namespace satellite_form {
inline constexpr int kPlain = 4, kExplosive = 5, kTwinRings = 6, kSun = 7;
}

class C_Battle_AllyUnit_Satellite : public Behaviour {
 public:
  V_SoundManager* Script_SoundManager = nullptr;
  BoxCollider* BoxCollider_ObjSatellite = nullptr;
  SpriteRenderer* SpriteRenderer_Satellite = nullptr;

  // From now on it also hurts, again and again, the enemies that stay inside it.
  void Start_Satellite_AttackDelay() { Start(&C_Battle_AllyUnit_Satellite::Play_Satellite_AttackDelay); }

  void OnEnable() override { Start(&C_Battle_AllyUnit_Satellite::Play_Satellite_Motion); }
  void OnTouch(Object& other) override;

 private:
  void ShowFrame(int frame);

  Routine Play_Satellite_Motion();
  Routine Play_Satellite_MotionAttack();
  Routine Play_Satellite_AttackDelay();
};

}  // namespace spelltide
