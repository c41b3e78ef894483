// The mage's projectiles: for each kind, its pool, where it starts and what it is handed.

#include "attacks/bullet.h"
#include "battle/field.h"
#include "battle/pools.h"
#include "player/aiming.h"
#include "player/cast.h"

namespace spelltide::casting {
namespace {

using enum BulletId;
using S = AllyStats;
using P = BattlePools;

// What the forms of one spell share.
struct Spell {
  Pool* pool;
  // Bolts and waves name no speed and take this default.
  Value damage, size, speed = {};
  // A spell that names no pierce statistic pierces everything.
  Value pierce = kPierceAll;
};

constexpr Spell kMagicBullet{&P::List_BulletAlly_Empty, &S::UnitApply_MagicBulletDamage, &S::UnitApply_MagicBulletSize,
                             &S::UnitApply_MagicBulletMSpeed, &S::UnitApply_MagicBulletPierceNum};
constexpr Spell kBomb{&P::List_BulletAlly_Empty, &S::UnitApply_BombDamage, &S::UnitApply_BombSize,
                      &S::UnitApply_BombMSpeed, &S::UnitApply_BombPierceNum};
// Differs from kBomb only in its pool, so whatever improves the bomb improves this form too.
constexpr Spell kOrbitingBomb{&P::List_BulletConstellationAlly_Empty, kBomb.damage, kBomb.size, kBomb.speed,
                              kBomb.pierce};
// Leaves out kBomb.pierce on purpose of the default: the pierce count does not limit this form,
// and BecomePyroblast turns it into damage instead.
constexpr Spell kPiercingBomb{kBomb.pool, kBomb.damage, kBomb.size, kBomb.speed};
constexpr Spell kBolt{&P::List_BulletElectric_Empty, &S::UnitApply_ElectricDamage, &S::UnitApply_ElectricSize};
constexpr Spell kWave{&P::List_BulletTsunami_Empty, &S::UnitApply_TsunamiDamage, &S::UnitApply_TsunamiSize};
constexpr Spell kFlame{&P::List_Incinerate_Empty, &S::UnitApply_IncinerateDamage, &S::UnitApply_IncinerateSize,
                       &S::UnitApply_IncinerateBSpeed};
constexpr Spell kEnergyBall{&P::List_EnergyBullet_Empty, &S::UnitApply_EnergyBulletDamage,
                            &S::UnitApply_EnergyBulletSize, &S::UnitApply_EnergyBulletMSpeed};
constexpr Spell kSpiritShot{&P::List_SpiritBullet_Empty, &S::UnitApply_SpiritDamage, &S::UnitApply_SpiritBulletSize,
                            &S::UnitApply_SpiritBulletMSpeed};

struct Projectile {
  BulletId id;
  Spell spell;
  Launch launch;
  // Either a statistic of the mage or a fixed number, such as the 900 of Electric; Of(mage)
  // resolves both.
  Value spread = {};
  Jitter size = {}, speed = {};
  // When null, Create sends None as the explosion and an area of 0, though it gives Flare an area
  // afterwards.
  float S::*blast_area = nullptr;  // for those that burst on contact
};

// Fields go by position: id, spell, launch, spread, size, speed, blast area. Empty braces hold a
// place, as in the Bomb row, where two of them stand for size and speed so that the area lands in
// the last field.
constexpr Projectile kProjectiles[] = {
    {MagicBullet, kMagicBullet, Launch::Staff, &S::UnitApply_MagicBulletAccuracyAim},
    {FireBullet,
     kMagicBullet,
     Launch::Staff,
     &S::UnitApply_MagicBulletAccuracyAim,
     {},
     {},
     &S::UnitApply_FireBulletArea_A},
    {Transcendence,
     kMagicBullet,
     Launch::Staff,
     &S::UnitApply_MagicBulletAccuracyAim,
     {},
     {},
     &S::UnitApply_FireBulletArea_A},
    {Bomb, kBomb, Launch::Body, &S::UnitApply_BombAccuracyAim, {}, {}, &S::UnitApply_BombArea},
    {GreatBomb, kBomb, Launch::Body, &S::UnitApply_BombAccuracyAim, {}, {}, &S::UnitApply_BombArea},
    {Constellation, kOrbitingBomb, Launch::Orbit, &S::UnitApply_BombAccuracyAim, {}, {}, &S::UnitApply_BombArea},
    {Pyroblast, kPiercingBomb, Launch::BodyScattered, &S::UnitApply_BombAccuracyAim, {}, {0.8f, 1.2f}},
    {Electric, kBolt, Launch::OverCrowd, 900, {0.92f, 1.15f}},
    {MagicBlade, kBolt, Launch::OverCrowd, 60},
    {ChainLightning, kBolt, Launch::OverCrowd, 900, {0.92f, 1.15f}},
    {Tsunami, kWave, Launch::Wave, {}, {0.8f, 1.2f}},
    {GreatWave, kWave, Launch::Wave, {}, {0.8f, 1.2f}},
    {FrostWave, kWave, Launch::Wave, {}, {0.8f, 1.2f}},
    {Incinerate, kFlame, Launch::Staff, 80},
    {Inferno, kFlame, Launch::Staff, 80},
    {EnergyBullet, kEnergyBall, Launch::Body, 220, {0.4f, 1.4f}, {0.5f, 1.33f}},
    {Flare, kEnergyBall, Launch::Body, 900, {0.3f, 1.3f}, {0.6f, 2}},
    {PlasmaBall, kEnergyBall, Launch::Body, 220, {0.4f, 1.44f}, {0.4f, 1.44f}},
    {Spirit, kSpiritShot, Launch::OverCrowd, 50},
    {SpiritBarrage, kSpiritShot, Launch::OverCrowd, 100},
    {Familiar, kSpiritShot, Launch::OverCrowd, 900},
};

// Settles the flight first, then builds the parameters from the row and the mage's present
// statistics, and only then asks for a pooled object. The lines that depend on the id overwrite
// what the row gave, so they must follow the initializer.
void Create(const Cast& cast, const Projectile& kind) {
  const C_Battle_AllyUnit& mage = cast.mage;
  const Flight flight = PlanFlight(cast, kind.launch);
  // Drawn once and kept, because Flare needs the same factor again for its explosion; a second
  // draw would let a small ball have a large burst.
  const float size_factor = kind.size.Draw();
  BulletParameters bullet{
      .id = cast.id,
      .explosion = kind.blast_area ? cast.id : None,
      .aim = {flight.start.xy(), flight.towards, kind.spread.Of(mage)},
      .hit = cast.HitOf(kind.spell.damage.Of(mage)),
      .pierce = kind.spell.pierce.Of(mage),
      .explosion_area = kind.blast_area ? mage.*kind.blast_area : 0,
      .size = kind.spell.size.Of(mage) * size_factor,
      .speed = kind.spell.speed.Of(mage) * kind.speed.Draw(),
  };
  // The row has no blast area, so this replaces a 0. With a statistic of 2 and a size factor of
  // 0.5 the area is 1.
  if (cast.id == Flare) bullet.explosion_area = size_factor * S::UnitApply_EnergyBulletExplosionArea;
  if (cast.id == FrostWave) bullet.hit.freeze_time = kFreezeTime;
  if (cast.id == ChainLightning) bullet.special = -1;
  if (cast.id == Inferno) bullet.special = mage.Apply_IncinerateNum;

  auto* attack = cast.Place<C_Battle_AllyBullet>(*kind.spell.pool, flight.start, flight.holder);
  // Place can yield null, in which case the cast produces no projectile, though CreateProjectile
  // still returns true because the id was its own.
  if (attack) attack->BulletAttack(bullet);
}

// The displacement that PlanFlight adds to the wave's start to get the point it heads for.
// GreatWave goes the same way as Tsunami, 1.3 times as far.
Vec2 WaveTravel(const Cast& cast) {
  if (cast.id == Tsunami) return -kWaveSource;
  if (cast.id == GreatWave) return kWaveSource * -1.3f;
  // The clamp keeps the index within the existing sources whatever number the cast carries, and
  // the cast to int drops the fraction, so 2.7 within the range picks 2.
  const int side = static_cast<int>(Clamp(cast.special, kFrostWaveSources.kFirst, kFrostWaveSources.kLast));
  // Heads away from the chosen source, with a random offset so that waves from one source do not
  // share a path.
  return PointWithin({2, 2}) - kFrostWaveSources[side];
}

constexpr auto kProjectileById = IndexById(kProjectiles);

}  // namespace

// Turns a launch into a start, a point to head for and, for Orbit alone, a holder. Create uses the
// start twice: its x and y for the aim, and the whole of it to place the object.
Flight PlanFlight(const Cast& cast, Launch launch) {
  switch (launch) {
    case Launch::Staff: return {cast.origin + Vec3{0.1f, 0.1f, -0.001f}, cast.target};
    case Launch::Body: return {cast.origin + Vec3{0, 0, -0.001f}, cast.target};
    // The depth shift is drawn anew for each shot here, where Body uses a fixed one.
    case Launch::BodyScattered: return {cast.origin + Vec3{0, 0, -DepthJitter()}, cast.target};
    case Launch::OverCrowd: return {AtDepth(cast.origin.xy(), kFieldDepth - 0.001f), cast.target};
    // Ignores the cast's target and heads for a random point; the start stays at zero because the
    // object is given a holder.
    case Launch::Orbit: return {{}, PointInSideStrip(2.625f, 1.2f), cast.mage.Obj_UnitConstellationMid};
    // The wave starts at the cast's target, not at the caster, so whoever casts it must put the
    // starting point there.
    case Launch::Wave: return {AtDepth(cast.target, kGroundCastDepth + 0.01f), cast.target + WaveTravel(cast)};
  }
  return {};
}

// The result tells whether the id has a row here, not whether an object was placed.
bool CreateProjectile(const Cast& cast) {
  const Projectile* kind = kProjectileById[Number(cast.id)];
  if (kind) Create(cast, *kind);
  return kind != nullptr;
}

}  // namespace spelltide::casting
