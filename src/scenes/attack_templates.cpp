// The pooled attacks, their sparks and smoke, and the flame zone.
#include "attacks/bullet.h"
#include "attacks/explosion.h"
#include "attacks/flame_zone.h"
#include "attacks/heat_beam.h"
#include "attacks/meteor_land.h"
#include "attacks/sparks.h"
#include "attacks/tornado.h"
#include "battle/battle_manager.h"
#include "scenes/assembly.h"
#include "scenes/battle_scene.h"

namespace spelltide {
namespace {

// Deep enough to take in both the crowd and what flies over it.
constexpr float kBoxDepth = 4;
// What is cast on the ground lies under the enemies, and reaches up to them.
constexpr float kUpFromGround = kFieldDepth - kGroundCastDepth;
// Blasts are drawn over everything that stands on the field.
constexpr float kOverField = -5;
// But beams, and blasts that fill the screen, go just over the crowd, so that they hide no bomber's blast.
constexpr float kOverCrowd = -0.0001f;
constexpr float kGroundGlowDepth = 70;
// A wave is so fast that its gliding picture trails it by this much, and its hit box keeps to the picture.
constexpr float kWaveLag = 0.3f;

// Where an attack's picture and hit box are.
struct Body {
  Object* on = nullptr;  // a child, or null for the pooled object itself
  Vec2 box;              // for kinds that do not size it themselves
  Vec3 centre;
  float glide = 0;  // about the time between two of its steps
};

template <class Attack>
Attack& AddAttack(const BattleScene& battle, Object& root, Pool& pool, Body body = {}) {
  Object& on = body.on ? *body.on : root;
  auto& attack = root.Add<Attack>();
  auto& renderer = on.Add<SpriteRenderer>();
  renderer.glide = body.glide;
  auto& box = on.Add<BoxCollider>(AtDepth(body.box, kBoxDepth), 0, body.centre);
  box.Listen(attack, layer::kEnemy);
  attack.Script_SoundManager = battle.sound;
  attack.Wire(pool, renderer, &box);
  return attack;
}

template <class Attack>
Template Simple(const BattleScene& battle, const char* name, Pool& pool, Body body) {
  return [=, &pool](Object& root) {
    root.SetName(name);
    AddAttack<Attack>(battle, root, pool, body);
  };
}

void BuildBolt(const BattleScene& battle, Object& root) {
  root.SetName("Obj_BulletElectric");
  Object& sprite = root.NewChild("Obj_BulletSprite");
  auto& bolt = AddAttack<C_Battle_AllyBullet>(battle, root, BattlePools::List_BulletElectric_Empty, {.on = &sprite});
  bolt.Script_AllyUnit = battle.player;
  bolt.Transform_ObjElectric_EndPoint[1] = &sprite.NewChild("EndPoint01", {2.7f, 0, 0});
  bolt.Transform_ObjElectric_EndPoint[2] = &sprite.NewChild("EndPoint02", {-1, 2.5f, 0});
}

void BuildBeam(const BattleScene& battle, Object& root) {
  root.SetName("Obj_BulletHeatBeam");
  Object& shaft = root.NewChild("Obj_BulletSprite", {0, 0, kOverCrowd});
  auto& beam = AddAttack<C_Battle_AllyHeatBeam>(battle, root, BattlePools::List_BulletHeatBeam_Empty,
                                                {.on = &shaft, .box = {9, 0.5f}, .centre = {4.7f, 0, 0}});
  beam.SpriteRenderer_BulletFire = &root.NewChild("Obj_BulletFireSprite", {0, 0, 3 * kOverCrowd}).Add<SpriteRenderer>();
}

SpriteRenderer& AddHiddenPicture(Object& root, const char* name, float depth) {
  return AddHidden(root, name, {0, 0, depth}).Add<SpriteRenderer>();
}

struct BlastParts {
  float depth = kOverField;  // of the picture, from where the blast is placed
  float reach = 0;           // from there to the enemies
  bool sky = false;
  bool glow = false;
};

Template Blast(const BattleScene& battle, const char* name, Pool& pool, BlastParts parts = {}) {
  return [=, &pool](Object& root) {
    root.SetName(name);
    Object& sprite = root.NewChild("Obj_ExplosionSprite", {0, 0, parts.depth});
    auto& blast = AddAttack<C_Battle_AllyExplosion>(battle, root, pool,
                                                    {.on = &sprite, .centre = {0, 0, parts.reach - parts.depth}});
    if (parts.sky) blast.SpriteRenderer_Sky = &AddHiddenPicture(root, "Obj_SkySprite", parts.depth - 0.1f);
    if (parts.glow) {
      SpriteRenderer& glow = AddHiddenPicture(root, "Obj_EffectGround", kGroundGlowDepth - kFieldDepth);
      glow.sprite = UiSprite("White");
      glow.object().SetScale(800);  // far wider than the view
      blast.SpriteRenderer_EffectGround = &glow;
    }
  };
}

}  // namespace

void BuildAttackTemplates(const BattleScene& battle) {
  using P = BattlePools;
  using Bullet = C_Battle_AllyBullet;
  P& pools = *battle.manager;

  pools.Obj_BulletAlly = Simple<Bullet>(battle, "Obj_BulletAlly", P::List_BulletAlly_Empty, {.glide = 0.02f});
  pools.Obj_BulletConstellationAlly =
      Simple<Bullet>(battle, "Obj_BulletConstellationAlly", P::List_BulletConstellationAlly_Empty, {.glide = 0.035f});
  pools.Obj_SpiritBullet = Simple<Bullet>(battle, "Obj_SpiritBullet", P::List_SpiritBullet_Empty, {.glide = 0.02f});
  pools.Obj_EnergyBullet = Simple<Bullet>(battle, "Obj_EnergyBullet", P::List_EnergyBullet_Empty, {.glide = 0.03f});
  pools.Obj_Incinerate = Simple<Bullet>(battle, "Obj_Incinerate", P::List_Incinerate_Empty, {.glide = 0.03f});
  pools.Obj_BulletTsunami =
      Simple<Bullet>(battle, "Obj_BulletTsunami", P::List_BulletTsunami_Empty,
                     {.box = {1.4f, 2.6f}, .centre = {-kWaveLag, 0, kUpFromGround}, .glide = 0.03f});
  pools.Obj_BulletElectric = [battle](Object& root) { BuildBolt(battle, root); };
  pools.Obj_BulletHeatBeam = [battle](Object& root) { BuildBeam(battle, root); };
  pools.Obj_Tornado = [battle](Object& root) {
    root.SetName("Obj_Tornado");
    root.ReserveChildren(4);  // ball lightning's sparks
    AddAttack<C_Battle_AllyTornado>(battle, root, P::List_Tornado_Empty, {.glide = 0.04f});
  };
  pools.Obj_MeteorLand = Simple<C_Battle_AllyMeteorLand>(battle, "Obj_MeteorLand", P::List_MeteorLand_Empty,
                                                         {.centre = {0, 0, kUpFromGround}});

  pools.Obj_ExplosionAlly = Blast(battle, "Obj_ExplosionAlly", P::List_ExplosionAlly_Empty);
  pools.Obj_ExplosionAlly_Thunder =
      Blast(battle, "Obj_ExplosionAlly_Thunder", P::List_ExplosionAlly_Thunder_Empty, {.sky = true, .glow = true});
  pools.Obj_ExplosionAlly_Meteor = Blast(battle, "Obj_ExplosionAlly_Meteor", P::List_ExplosionAlly_Meteor_Empty,
                                         {.depth = kOverCrowd, .sky = true, .glow = true});
  pools.Obj_ExplosionAlly_Blizzard =
      Blast(battle, "Obj_ExplosionAlly_Blizzard", P::List_ExplosionAlly_Blizzard_Empty, {.sky = true});
  // The ghost's is placed a hair in front of him.
  pools.Obj_ExplosionAlly_Ghost =
      Blast(battle, "Obj_ExplosionAlly_Ghost", P::List_ExplosionAlly_Ghost_Empty, {.depth = 0.001f + kOverCrowd});
  pools.Obj_DestroyField = Blast(battle, "Obj_DestroyField", P::List_DestroyField_Empty, {.depth = kOverCrowd});
  pools.Obj_IceNova = Blast(battle, "Obj_IceNova", P::List_IceNova_Empty, {.depth = 0, .reach = kUpFromGround});

  pools.Obj_BulletHit = [battle](Object& root) {
    root.SetName("Obj_BulletHit");
    auto& spark = root.Add<C_Battle_BulletHit>();
    spark.Script_SoundManager = battle.sound;
    spark.Wire(P::List_BulletHit_Empty, root.Add<SpriteRenderer>());
  };
  pools.Obj_BulletSmoke = [](Object& root) {
    root.SetName("Obj_BulletSmoke");
    root.Add<C_Battle_BulletSmoke>().Wire(P::List_BulletSmoke_Empty, root.Add<SpriteRenderer>());
  };
  pools.Obj_BulletFire = [](Object& root) {
    root.SetName("Obj_BulletFire");
    root.Add<C_Battle_BulletFire>().Wire(P::List_BulletFire_Empty, root.Add<SpriteRenderer>());
  };
  // No spell draws on this pool.
  pools.Obj_FlameExplosion = [](Object& root) {
    root.SetName("Obj_FlameExplosion");
    root.SetActive(false);
  };
}

void BuildFlameZone(const BattleScene& battle, Object& zone) {
  constexpr float kUnderUnits = 30;
  auto& flames = zone.Add<C_Battle_AllyFlameZone>();
  flames.Script_SoundManager = battle.sound;
  flames.SpriteRenderer_FlameZone = &zone.NewChild("Obj_FlameZoneSprite", {0, 0, kUnderUnits}).Add<SpriteRenderer>();
  flames.BoxCollider_ObjFlameZone = &zone.Add<BoxCollider>(Vec3{4, 4, kBoxDepth});
  flames.BoxCollider_ObjFlameZone->Listen(flames, layer::kEnemy);
}

}  // namespace spelltide
