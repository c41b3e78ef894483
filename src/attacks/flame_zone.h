// The burning aura around the mage, and the fire ring that it becomes. There is one, hung on the player, who writes its
// numbers at every rebuild of his statistics.
#pragma once

#include "engine/collider.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

class V_SoundManager;

class C_Battle_AllyFlameZone : public Behaviour {
 public:
  static inline float FlameZone_Attack = 0, FlameZone_ADelay = 0, FlameZone_DeathAttackRan = 0, FlameZone_AniDelay = 0;

  V_SoundManager* Script_SoundManager = nullptr;
  BoxCollider* BoxCollider_ObjFlameZone = nullptr;
  SpriteRenderer* SpriteRenderer_FlameZone = nullptr;

  void Start_FlameZone();
  // The ring takes the place of the flames; the steady damage goes on.
  void Start_FireRing();

  void OnTouch(Object& other) override;

 private:
  Routine Play_FlameZone_Attack();
  Routine Play_FlameZone_Animation();
  Routine Play_FireRing();
};

}  // namespace spelltide
