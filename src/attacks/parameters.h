// What the creator of an attack hands to it.
#pragma once

#include "enemies/hit.h"
#include "engine/geometry.h"

namespace spelltide {

// The kinds of player attack. The numbers also choose sprites and sounds, and an explosion shares the number of the
// attack that makes it.
enum class BulletId {
  None = 0,
  MagicBullet = 1,
  Electric = 2,
  FireBullet = 3,
  HeatBeam = 4,
  SatelliteBlast = 5,
  Bomb = 6,
  Thunder = 7,
  Transcendence = 8,
  Meteor = 9,
  InstantKill = 11,
  IceNova = 12,
  Tornado = 13,
  Tsunami = 14,
  Incinerate = 15,
  EnergyBullet = 16,
  Blizzard = 17,
  GhostBlast = 18,
  Spirit = 19,
  DetonateDead = 24,
  SpiritBarrage = 31,
  MeteorShower = 32,
  Flare = 33,
  Hailstorm = 34,
  RippleNova = 35,
  PlasmaBall = 36,
  GreatWave = 37,
  ChainThunder = 38,
  VoidTornado = 39,
  Emp = 40,
  OrbitalStrike = 41,
  Familiar = 43,
  Constellation = 44,
  Inferno = 47,
  ShockNova = 48,
  FrostWave = 49,
  Blaze = 50,
  TwinBeam = 51,
  GreatBomb = 52,
  DestroyField = 53,
  GreatMeteor = 54,
  Pyroblast = 56,
  MagicBlade = 57,
  GreatThunder = 58,
  ChainLightning = 59,
  BallLightning = 60,
  BallLightningSpark = 61,
  Lava = 62,
};

constexpr int Number(BulletId id) { return static_cast<int>(id); }

// A flight from `from` towards `to`, off by up to a fifth of `spread` degrees either way.
struct Aim {
  Vec2 from, to;
  float spread = 0;
};

struct BulletParameters {
  BulletId id;
  BulletId explosion = BulletId::None;  // set off on contact, in place of a direct hit
  Aim aim;
  Hit hit;
  float pierce = 0;
  float explosion_area = 0;
  float size = 0;
  float speed = 0;
  float special = 0;
};

struct BeamParameters {
  BulletId id;
  Vec2 towards;
  Hit hit;
  float size = 0;
  float time = 0;
};

struct ExplosionParameters {
  BulletId id;
  Hit hit;
  float area = 0;
  float special = 0;
};

struct TornadoParameters {
  BulletId id;
  Aim aim;
  Hit hit;
  float size = 0;
  float growth = 0;
  float speed = 0;
  float time = 0;
};

}  // namespace spelltide
