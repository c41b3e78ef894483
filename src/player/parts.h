// What the mage is made of and whom he calls on. The scene sets all of it.
#pragma once

#include "engine/collider.h"
#include "engine/numbers.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"

namespace spelltide {

class C_Battle_AllyFlameZone;
class C_Battle_AllyUnit_Shield;
class C_Battle_Manager;
class V_Ability_Manager;
class V_SoundManager;
class Z_GPGSManager;

inline constexpr int kSpirits = 8;
inline constexpr int kSatellitesInRing = 7;
inline constexpr int kDoppelgangers = 3;

struct AllyUnitParts {
  V_SoundManager* Script_SoundManager = nullptr;
  C_Battle_Manager* Script_BattleManager = nullptr;
  V_Ability_Manager* Script_AbilityManager = nullptr;
  Z_GPGSManager* Script_GPGSManager = nullptr;
  C_Battle_AllyUnit_Shield* Script_Shield = nullptr;
  C_Battle_AllyFlameZone* Script_FlameZone = nullptr;

  // The body.
  SpriteRenderer* Motion_Unit = nullptr;
  BoxCollider* BoxCollider_ObjUnit = nullptr;
  Object* Transform_ObjItemObtainArea = nullptr;
  Object* Obj_UnitShadow = nullptr;
  Object* Obj_Vision01 = nullptr;  // the sandstorm that narrows his sight

  Object* Obj_Shield = nullptr;
  BoxCollider* BoxCollider_ObjShield = nullptr;
  Object* Obj_FlameZone = nullptr;

  // Companions. The first seven satellites ride on Obj_UnitSatelliteMid and the rest on Obj_UnitSatelliteMidBack.
  Family<Object*, 1, kSpirits> Obj_UnitSpirit;
  Family<SpriteRenderer*, 1, kSpirits> SpriteRenderer_Spirit;
  Family<Object*, 1, 2 * kSatellitesInRing> Obj_UnitSatellite;
  Family<Object*, 1, kDoppelgangers> Obj_UnitDoppelganger;
  Family<SpriteRenderer*, 1, kDoppelgangers> SpriteRenderer_Doppelganger;

  // Holders, for what moves and turns with him.
  Object* Obj_UnitSatelliteMid = nullptr;
  Object* Obj_UnitSatelliteMidBack = nullptr;
  Object* Obj_UnitHeatBeamMid = nullptr;
  Object* Obj_UnitVoidMid = nullptr;
  Object* Obj_UnitConstellationMid = nullptr;
  Object* Obj_UnitDestroyFieldMid = nullptr;

  // On the ground around him.
  Object* Obj_GhostEffectGround = nullptr;
  Object* Obj_DuctilityCircleMid = nullptr;
  SpriteRenderer* SpriteRenderer_DuctilityCircleA = nullptr;
  SpriteRenderer* SpriteRenderer_DuctilityCircleB = nullptr;
  Object* Obj_SpringGround_Stun = nullptr;
  Object* Obj_SpringGround_Back = nullptr;
  SpriteRenderer* SpriteRenderer_SpringGround_Back = nullptr;
  Object* Obj_EnemyDeathTimeGround_Destroy = nullptr;

  // On the canvas.
  Object* Obj_UnitHpBar = nullptr;
  Image* Img_UnitHpBar_Front = nullptr;
  Image* Img_HitEffectGround = nullptr;
  Image* Img_HurtGround = nullptr;
  Object* Obj_Fade_White = nullptr;
  Image* Img_Fade_White = nullptr;
  Object* Obj_StateBar_DeathdoorAttack = nullptr;

  // A cooldown bar is an icon under a shade; the fill is how much of it the shade covers.
  Object* Obj_CooltimeBar_Armageddon = nullptr;
  Object* Obj_CooltimeBar_Ghost = nullptr;
  Object* Obj_CooltimeBar_Spring = nullptr;
  Object* Obj_CooltimeBar_Divine = nullptr;
  Image* Img_CooltimeBarF_Armageddon = nullptr;
  Image* Img_CooltimeBarF_Ghost = nullptr;
  Image* Img_CooltimeBarF_Spring = nullptr;
  Image* Img_CooltimeBarF_Divine = nullptr;
};

}  // namespace spelltide
