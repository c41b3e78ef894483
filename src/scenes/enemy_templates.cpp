// The pooled enemies, their blasts and projectiles, and the hazards.
#include "battle/battle_manager.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_explosion.h"
#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"
#include "scenes/assembly.h"
#include "scenes/battle_scene.h"

namespace spelltide {
namespace {

// Enemies take about twelve steps a second.
constexpr float kEnemyGlide = 0.06f;
// Voids lie under the crowd, at 11.1 to 12.2, and must meet the mage both on the field and as a ghost beneath it.
constexpr float kVoidBoxDepth = 6;
// A blast is drawn over the crowd and under the mage's own.
constexpr float kOverCrowd = -3;

BoxCollider& AddIdleBox(Object& object, Vec3 size, Layers layer, Vec3 centre = {}) {
  auto& box = object.Add<BoxCollider>(size, layer, centre);
  box.SetEnabled(false);
  return box;
}

SpriteRenderer& AddGlidingPicture(Object& object) {
  auto& picture = object.Add<SpriteRenderer>();
  picture.glide = kEnemyGlide;
  return picture;
}

template <class Kind>
Kind& AddHazard(const BattleScene& battle, Object& object, Vec3 size, Layers layer, Vec3 centre = {}) {
  auto& hazard = object.Add<Kind>();
  hazard.Script_AllyUnit = battle.player;
  hazard.Script_Shield = battle.shield;
  hazard.BoxCollider_ObjUnit = &AddIdleBox(object, size, layer, centre);
  return hazard;
}

C_Battle_EnemyUnit& AddEnemy(const BattleScene& battle, Object& root, Pool& pool) {
  auto& enemy = root.Add<C_Battle_EnemyUnit>();
  enemy.Script_BattleManager = battle.manager;
  enemy.Script_AbilityManager = battle.abilities;
  enemy.Script_AllyUnit = battle.player;
  enemy.Script_Shield = battle.shield;
  enemy.home_pool = &pool;
  enemy.BoxCollider_ObjUnit = &AddIdleBox(root, {1, 1, 1}, layer::kEnemy);
  enemy.BoxCollider_ObjUnit->solid = true;
  enemy.Motion_Unit = &AddGlidingPicture(root.NewChild("Obj_UnitSprite"));
  return enemy;
}

// A tendril stands one unit in front of the field, and its box lies back on it.
C_Battle_EnemyUnitDummy& AddSubPart(const BattleScene& battle, Object& enemy) {
  Object& object = AddHidden(enemy, std::to_string(object_name::kEnemyPart));
  auto& part = AddHazard<C_Battle_EnemyUnitDummy>(battle, object, {4, 1.5f, 1}, layer::kHazard, {0, 0, 1});
  part.Motion_Unit = &AddGlidingPicture(object.NewChild("Obj_UnitSprite"));
  return part;
}

template <class Kind>
Template VoidTemplate(const BattleScene& battle, Pool& pool, float side) {
  return [battle, &pool, side](Object& root) {
    auto& hazard = AddHazard<Kind>(battle, root, {side, side, kVoidBoxDepth}, layer::kVoid);
    hazard.Motion_Unit = &root.Add<SpriteRenderer>();
    hazard.home_pool = &pool;
  };
}

void BuildBlast(const BattleScene& battle, Object& root) {
  root.SetName("Obj_ExplosionEnemy");
  auto& blast = root.Add<C_Battle_EnemyExplosion>();
  blast.Script_SoundManager = battle.sound;
  blast.Script_AllyUnit = battle.player;
  Object& sprite = root.NewChild("Obj_ExplosionSprite", {0, 0, kOverCrowd});
  BoxCollider& box = AddIdleBox(sprite, {1, 1, 1}, 0, {0, 0, -kOverCrowd});
  box.Listen(blast, layer::kPlayer);
  blast.Wire(BattlePools::List_ExplosionEnemy_Empty, sprite.Add<SpriteRenderer>(), &box);
}

void BuildBullet(const BattleScene& battle, Object& root) {
  root.SetName("Obj_BulletEnemy");
  auto& bullet = root.Add<C_Battle_EnemyBullet>();
  bullet.Script_AllyUnit = battle.player;
  BoxCollider& box = AddIdleBox(root, {0.25f, 0.25f, 1}, 0);
  box.Listen(bullet, layer::kPlayer);
  bullet.Wire(BattlePools::List_BulletEnemy_Empty, root.Add<SpriteRenderer>(), &box);
}

}  // namespace

void BuildEnemyTemplates(const BattleScene& battle) {
  using P = BattlePools;
  P& pools = *battle.manager;

  pools.Obj_UnitEnemy = [battle](Object& root) { AddEnemy(battle, root, P::List_BattleUnitEnemy_Empty); };
  pools.Obj_UnitEnemySpecial = [battle](Object& root) {
    C_Battle_EnemyUnit& enemy = AddEnemy(battle, root, P::List_BattleUnitEnemySpecial_Empty);
    for (int i = 0; i < C_Battle_EnemyUnit::kTendrils; ++i)
      enemy.Array_ObjUnitSpecialDummy.push_back(&AddSubPart(battle, root));
  };
  pools.Obj_UnitEnemyVoid = VoidTemplate<C_Battle_EnemyUnitVoid>(battle, P::List_BattleUnitEnemyVoid_Empty, 0.9f);
  pools.Obj_UnitEnemyVoidZone =
      VoidTemplate<C_Battle_EnemyUnitVoidZone>(battle, P::List_BattleUnitEnemyVoidZone_Empty, 1.9f);
  pools.Obj_ExplosionEnemy = [battle](Object& root) { BuildBlast(battle, root); };
  pools.Obj_BulletEnemy = [battle](Object& root) { BuildBullet(battle, root); };
}

// The battle sizes the box and switches it on where the ground is harmful.
void BuildHarmfulDecoration(const BattleScene& battle, Object& decoration) {
  AddHazard<C_Battle_EnemyUnitIncubation>(battle, decoration, {1, 1, 1}, layer::kHazard);
}

}  // namespace spelltide
