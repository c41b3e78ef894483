// The one place where the mage's attacks are made: for each kind, its pool, where it starts and what it is handed.
#include "attacks/bullet.h"
#include "attacks/explosion.h"
#include "attacks/heat_beam.h"
#include "attacks/meteor_land.h"
#include "attacks/tornado.h"
#include "battle/field.h"
#include "battle/pools.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "player/aiming.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

using enum BulletId;
using S = AllyStats;
using P = BattlePools;

constexpr float kGroundDepth = 50;  // under the crowd
constexpr float kFreezeTime = 0.7f;

// A cell of the tables: a constant, or one of the mage's statistics as it stands.
class Value {
 public:
  constexpr Value(float constant = 0) : constant_(constant) {}
  constexpr Value(float S::*statistic) : statistic_(statistic) {}

  float Of(const AllyStats& stats) const { return statistic_ ? stats.*statistic_ : constant_; }

 private:
  float constant_ = 0;
  float S::*statistic_ = nullptr;
};

// A random factor. The default is 1, and draws nothing.
struct Jitter {
  float low = 1, high = 1;

  float Draw() const { return low == high ? low : Random::Range(low, high); }
};

// Keeps attacks that overlap from lying at one depth.
float DepthJitter() { return Random::Range(0.001f, 0.0041f); }

// One request for an attack.
struct Cast {
  C_Battle_AllyUnit& mage;
  BulletId id;
  Vec3 origin;
  Vec2 target;
  float special;

  Hit HitOf(float damage) const { return {.damage = damage, .death_chance = S::UnitApply_DeathAttackRan}; }

  // Takes an object from the pool and shows it at `at`: in the world, or riding on `holder`. Null if there is none.
  template <class Attack>
  Attack* Place(Pool& pool, Vec3 at, Object* holder = nullptr) const {
    if (pool.empty()) return nullptr;
    Object& parent = holder ? *holder : mage.object().scene().world();
    if (pool[0].parent() != &parent) pool[0].SetParent(parent);
    return pool.Spawn<Attack>(at);
  }
};

// Projectiles.

enum class Launch {
  Staff,          // from the caster's hand
  Body,           // from his middle
  BodyScattered,  // the same, for great numbers at once
  OverCrowd,      // from the caster, at the crowd's depth whatever his own
  Orbit,          // riding on the mage, out to a place around him
  Wave,           // from the target point, across the field
};

// What the forms of one spell share.
struct Spell {
  Pool* pool;
  Value damage, size, speed = {};
  Value pierce = 999;
};

constexpr Spell kMagicBullet{&P::List_BulletAlly_Empty, &S::UnitApply_MagicBulletDamage, &S::UnitApply_MagicBulletSize,
                             &S::UnitApply_MagicBulletMSpeed, &S::UnitApply_MagicBulletPierceNum};
constexpr Spell kBomb{&P::List_BulletAlly_Empty, &S::UnitApply_BombDamage, &S::UnitApply_BombSize,
                      &S::UnitApply_BombMSpeed, &S::UnitApply_BombPierceNum};
constexpr Spell kOrbitingBomb{&P::List_BulletConstellationAlly_Empty, kBomb.damage, kBomb.size, kBomb.speed,
                              kBomb.pierce};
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
  Value spread = {};
  Jitter size = {}, speed = {};
  float S::*blast_area = nullptr;  // for those that burst on contact
};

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

Vec2 WaveTravel(const Cast& cast) {
  if (cast.id == Tsunami) return -kWaveSource;
  if (cast.id == GreatWave) return kWaveSource * -1.3f;
  const int side = static_cast<int>(Clamp(cast.special, kFrostWaveSources.kFirst, kFrostWaveSources.kLast));
  return PointWithin({2, 2}) - kFrostWaveSources[side];
}

struct Flight {
  Vec3 start;
  Vec2 towards;
  Object* holder = nullptr;
};

Flight PlanFlight(const Cast& cast, Launch launch) {
  switch (launch) {
    case Launch::Staff: return {cast.origin + Vec3{0.1f, 0.1f, -0.001f}, cast.target};
    case Launch::Body: return {cast.origin + Vec3{0, 0, -0.001f}, cast.target};
    case Launch::BodyScattered: return {cast.origin + Vec3{0, 0, -DepthJitter()}, cast.target};
    case Launch::OverCrowd: return {AtDepth(cast.origin.xy(), kFieldDepth - 0.001f), cast.target};
    case Launch::Orbit: return {{}, PointInSideStrip(2.625f, 1.2f), cast.mage.Obj_UnitConstellationMid};
    case Launch::Wave: return {AtDepth(cast.target, kGroundDepth + 0.01f), cast.target + WaveTravel(cast)};
  }
  return {};
}

void Create(const Cast& cast, const Projectile& kind) {
  const C_Battle_AllyUnit& mage = cast.mage;
  const Flight flight = PlanFlight(cast, kind.launch);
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
  if (cast.id == Flare) bullet.explosion_area = size_factor * S::UnitApply_EnergyBulletExplosionArea;
  if (cast.id == FrostWave) bullet.hit.freeze_time = kFreezeTime;
  if (cast.id == ChainLightning) bullet.special = -1;
  if (cast.id == Inferno) bullet.special = mage.Apply_IncinerateNum;

  auto* attack = cast.Place<C_Battle_AllyBullet>(*kind.spell.pool, flight.start, flight.holder);
  if (attack) attack->BulletAttack(bullet);
}

// Blasts.

enum class Spot { Target, GroundAtTarget, AroundCaster, GroundAtCaster, OverCaster, RidingOnMage };

struct BlastSpell {
  Pool* pool;
  Value damage, area;
};

constexpr BlastSpell kThunder{&P::List_ExplosionAlly_Thunder_Empty, &S::UnitApply_ThunderDamage,
                              &S::UnitApply_ThunderArea};
constexpr BlastSpell kMeteor{&P::List_ExplosionAlly_Meteor_Empty, &S::UnitApply_MeteorDamage, &S::UnitApply_MeteorArea};
constexpr BlastSpell kShard{&P::List_ExplosionAlly_Blizzard_Empty, &S::UnitApply_BlizzardDamage,
                            &S::UnitApply_BlizzardArea};
constexpr BlastSpell kNova{&P::List_IceNova_Empty, &S::UnitApply_IceNovaDamage, &S::UnitApply_IceNovaArea};
constexpr BlastSpell kReprisal{&P::List_DestroyField_Empty, &S::UnitApply_DestroyFieldDamage,
                               &S::UnitApply_DestroyFieldArea};
constexpr BlastSpell kGhost{&P::List_ExplosionAlly_Ghost_Empty, {}, &S::UnitApply_GhostExplosionArea};

struct Blast {
  BulletId id;
  BlastSpell spell;
  Spot spot;
  Vec2 reach = {};  // around the caster
  float freeze_time = 0, stun_time = 0;
  Jitter area = {};
};

constexpr Blast kBlasts[] = {
    {Thunder, kThunder, Spot::Target},
    {ChainThunder, kThunder, Spot::Target},
    {GreatThunder, kThunder, Spot::Target},
    {OrbitalStrike, kThunder, Spot::AroundCaster, {3.1f, 4.5f}},
    {Meteor, kMeteor, Spot::AroundCaster, {2.625f, 2.625f}},
    {GreatMeteor, kMeteor, Spot::AroundCaster, {2.45f, 2.55f}},
    {MeteorShower, kMeteor, Spot::AroundCaster, {2.625f, 2.625f}},
    {Blizzard, kShard, Spot::AroundCaster, {2.72f, 3.45f}, kFreezeTime},
    {Hailstorm, kShard, Spot::AroundCaster, {3.63f, 4.64f}, kFreezeTime},
    {.id = Blaze, .spell = kShard, .spot = Spot::AroundCaster, .reach = {2.2f, 2.9f}, .area = {0.85f, 1.15f}},
    {.id = IceNova, .spell = kNova, .spot = Spot::GroundAtCaster, .freeze_time = kFreezeTime},
    {.id = RippleNova, .spell = kNova, .spot = Spot::GroundAtTarget, .freeze_time = kFreezeTime},
    {.id = ShockNova, .spell = kNova, .spot = Spot::GroundAtCaster, .stun_time = 0.4f},
    {GhostBlast, kGhost, Spot::OverCaster},
    {DestroyField, kReprisal, Spot::RidingOnMage},
};

Vec3 PlaceOf(const Cast& cast, const Blast& kind) {
  switch (kind.spot) {
    case Spot::Target: return AtDepth(cast.target, kFieldDepth);
    case Spot::GroundAtTarget: return AtDepth(cast.target, kGroundDepth);
    case Spot::AroundCaster: return AtDepth(cast.origin.xy() + PointWithin(kind.reach), kFieldDepth);
    case Spot::GroundAtCaster: return AtDepth(cast.origin.xy(), kGroundDepth);
    case Spot::OverCaster: return cast.origin + Vec3{0, 0, -0.001f};
    case Spot::RidingOnMage: break;
  }
  return {};
}

void Create(const Cast& cast, const Blast& kind) {
  C_Battle_AllyUnit& mage = cast.mage;
  const Vec3 place = PlaceOf(cast, kind);
  ExplosionParameters blast{
      .id = cast.id,
      .hit = {kind.spell.damage.Of(mage), S::UnitApply_DeathAttackRan, kind.stun_time, kind.freeze_time},
      .area = kind.spell.area.Of(mage) * kind.area.Draw(),
  };
  if (cast.id == GhostBlast) blast.hit.damage = S::UnitApply_Attack * 30;
  if (cast.id == IceNova) blast.hit.death_chance = mage.UnitApply_IceNovaDeathAttackRan;
  if (cast.id == RippleNova) blast.special = mage.IceNovaAreaNum++;
  if (cast.id == ChainThunder) blast.special = Random::Int(0, 3);

  Object* holder = kind.spot == Spot::RidingOnMage ? mage.Obj_UnitDestroyFieldMid : nullptr;
  const auto set_off = [&](Vec3 at) {
    if (auto* attack = cast.Place<C_Battle_AllyExplosion>(*kind.spell.pool, at, holder)) attack->ExplosionAttack(blast);
  };
  set_off(place);
  if (cast.id != MeteorShower) return;
  for (int follower = 1; follower <= 4; ++follower) {
    blast.special = follower;
    set_off(place + AtDepth(PointInSideStrip(2.33f, 1), 0));
  }
}

// The rest.

void CreateBeams(const Cast& cast) {
  const C_Battle_AllyUnit& mage = cast.mage;
  const auto shine = [&](Vec2 towards) {
    auto* beam = cast.Place<C_Battle_AllyHeatBeam>(P::List_BulletHeatBeam_Empty, {}, mage.Obj_UnitHeatBeamMid);
    if (!beam) return;
    beam->BulletAttack({
        .id = cast.id,
        .towards = towards,
        .hit = cast.HitOf(mage.UnitApply_HeatBeamDamage),
        .size = mage.UnitApply_HeatBeamSize,
        .time = mage.UnitApply_HeatBeamTime * (cast.id == Emp ? 0.1f : 1),
    });
  };
  const Vec2 end = PointWithin({4.5f, 7.5f});
  shine(end);
  if (cast.id == TwinBeam) shine(-end);
}

void CreateTornado(const Cast& cast, Flight flight, float spread, Jitter size = {}) {
  const C_Battle_AllyUnit& mage = cast.mage;
  const TornadoParameters tornado{
      .id = cast.id,
      .aim = {flight.start.xy(), flight.towards, spread},
      .hit = cast.HitOf(mage.UnitApply_TornadoDamage),
      .size = mage.UnitApply_TornadoSize * size.Draw(),
      .growth = mage.UnitApply_TornadoSizeExpand,
      .speed = mage.UnitApply_TornadoMoveSpeed,
      .time = mage.UnitApply_TornadoTime,
  };
  auto* attack = cast.Place<C_Battle_AllyTornado>(P::List_Tornado_Empty, flight.start, flight.holder);
  if (attack) attack->TornadoAttack(tornado);
}

void CreateVoidTornado(const Cast& cast) {
  const Vec2 place = PointInSideStrip(2.65f, 1);
  CreateTornado(cast, {AtDepth(place, -DepthJitter()), cast.target, cast.mage.Obj_UnitVoidMid}, 900, {0.85f, 1.15f});
}

void CreateLava(const Cast& cast) {
  const Vec2 place = cast.origin.xy() + PointWithin({3.3f, 5.5f});
  const float depth = kGroundDepth + 0.02f + DepthJitter();
  auto* ground = cast.Place<C_Battle_AllyMeteorLand>(P::List_MeteorLand_Empty, AtDepth(place, depth));
  if (ground)
    ground->Start_MeteorLand(S::UnitApply_MeteorLandDamage, S::UnitApply_MeteorLandSize,
                             C_Battle_AllyMeteorLand::kLava);
}

// A table's rows by id, with null for the ids that it lacks.
template <class Row, std::size_t N>
constexpr auto IndexById(const Row (&rows)[N]) {
  std::array<const Row*, Number(Lava) + 1> index{};
  for (const Row& row : rows) index[Number(row.id)] = &row;
  return index;
}

constexpr auto kProjectileById = IndexById(kProjectiles);
constexpr auto kBlastById = IndexById(kBlasts);

}  // namespace

void C_Battle_AllyUnit::Bullet_Create(Object& from, BulletId BulletID, Vec2 target, float special) {
  if (BulletID <= None || BulletID > Lava) return;
  const Cast cast{*this, BulletID, from.WorldPosition(), target, special};
  if (const Projectile* projectile = kProjectileById[Number(BulletID)]) return Create(cast, *projectile);
  if (const Blast* blast = kBlastById[Number(BulletID)]) return Create(cast, *blast);
  switch (BulletID) {
    case HeatBeam:
    case Emp:
    case TwinBeam: return CreateBeams(cast);
    case Tornado: return CreateTornado(cast, PlanFlight(cast, Launch::Body), 120);
    case BallLightning: return CreateTornado(cast, PlanFlight(cast, Launch::BodyScattered), 180);
    case VoidTornado: return CreateVoidTornado(cast);
    case Lava: PlaySound(Sound::Explosion, Number(Lava)); return CreateLava(cast);
    default: return;
  }
}

}  // namespace spelltide
