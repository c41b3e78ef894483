// The battle's object pools. They are filled when a battle is built and never grow.
#pragma once

#include "engine/pool.h"

namespace spelltide {

struct BattlePools {
  static inline Pool List_BattleUnitEnemy_Empty, List_BattleUnitEnemySpecial_Empty;
  static inline Pool List_BattleUnitEnemyVoid_Empty, List_BattleUnitEnemyVoidZone_Empty;
  static inline Pool List_Item_Empty, List_ItemArtifact_Empty;
  static inline Pool List_BulletHit_Empty, List_BulletFire_Empty, List_BulletSmoke_Empty;
  static inline Pool List_BulletEnemy_Empty, List_ExplosionEnemy_Empty;
  static inline Pool List_BulletAlly_Empty, List_BulletConstellationAlly_Empty, List_BulletElectric_Empty;
  static inline Pool List_BulletHeatBeam_Empty, List_BulletTsunami_Empty;
  static inline Pool List_ExplosionAlly_Empty, List_ExplosionAlly_Thunder_Empty, List_ExplosionAlly_Meteor_Empty;
  static inline Pool List_ExplosionAlly_Blizzard_Empty, List_ExplosionAlly_Ghost_Empty;
  static inline Pool List_FlameExplosion_Empty, List_IceNova_Empty, List_Tornado_Empty, List_MeteorLand_Empty;
  static inline Pool List_Incinerate_Empty, List_EnergyBullet_Empty, List_SpiritBullet_Empty, List_DestroyField_Empty;
  static inline Pool List_AbilitySheet_Empty, List_AbilityChSheet_Empty;  // used by position, never taken from
  static inline Pool List_WeatherObj_Empty;                               // filled by the weather that needs it

  // What the pools are filled with, set by the scene.
  Template Obj_UnitEnemy, Obj_UnitEnemySpecial, Obj_UnitEnemyVoid, Obj_UnitEnemyVoidZone;
  Template Obj_Item, Obj_ItemArtifact;
  Template Obj_BulletHit, Obj_BulletFire, Obj_BulletSmoke;
  Template Obj_BulletEnemy, Obj_ExplosionEnemy;
  Template Obj_BulletAlly, Obj_BulletConstellationAlly, Obj_BulletElectric, Obj_BulletHeatBeam, Obj_BulletTsunami;
  Template Obj_ExplosionAlly, Obj_ExplosionAlly_Thunder, Obj_ExplosionAlly_Meteor;
  Template Obj_ExplosionAlly_Blizzard, Obj_ExplosionAlly_Ghost;
  Template Obj_FlameExplosion, Obj_IceNova, Obj_Tornado, Obj_MeteorLand;
  Template Obj_Incinerate, Obj_EnergyBullet, Obj_SpiritBullet, Obj_DestroyField;
  Template Obj_AbilitySheet, Obj_AbilityChSheet;
  Template Obj_WeatherObj;
};

}  // namespace spelltide
