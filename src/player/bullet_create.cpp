// Where every attack of the mage's is asked for, and the making of beams, tornadoes and lava.

#include "attacks/heat_beam.h"
#include "attacks/meteor_land.h"
#include "attacks/tornado.h"
#include "battle/field.h"
#include "battle/pools.h"
#include "player/aiming.h"
#include "player/cast.h"

namespace spelltide {
namespace {

using namespace casting;
using enum BulletId;
using S = AllyStats;
using P = BattlePools;

// The beams hang on the mage's `Obj_UnitHeatBeamMid` and not on the world. If the pool runs dry,
// that beam is left out and the cast goes on.
void CreateBeams(const Cast& cast) {
  const C_Battle_AllyUnit& mage = cast.mage;
  const auto shine = [&](Vec2 towards) {
    auto* beam = cast.Place<C_Battle_AllyHeatBeam>(P::List_BulletHeatBeam_Empty, {}, mage.Obj_UnitHeatBeamMid);
    if (!beam) return;
    // An Emp beam gets a tenth of the usual time: 0.35 where the others have 3.5.
    beam->BulletAttack({
        .id = cast.id,
        .towards = towards,
        .hit = cast.HitOf(mage.UnitApply_HeatBeamDamage),
        .size = mage.UnitApply_HeatBeamSize,
        .time = mage.UnitApply_HeatBeamTime * (cast.id == Emp ? 0.1f : 1),
    });
  };
  // Drawn once for the whole cast, so the twin is its exact mirror: (3, -2) is paired with (-3,
  // 2).
  const Vec2 end = PointWithin({4.5f, 7.5f});
  shine(end);
  if (cast.id == TwinBeam) shine(-end);
}

// `size` is a factor on the size statistic. Left at its default it is 1 and makes no random draw.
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

// Starts in a side strip between 1 and 2.65 from the centre and rides on `Obj_UnitVoidMid`. The
// jitter turns a size of 100 into 85 to 115.
void CreateVoidTornado(const Cast& cast) {
  const Vec2 place = PointInSideStrip(2.65f, 1);
  CreateTornado(cast, {AtDepth(place, -DepthJitter()), cast.target, cast.mage.Obj_UnitVoidMid}, 900, {0.85f, 1.15f});
}

void CreateLava(const Cast& cast) {
  const Vec2 place = cast.origin.xy() + PointWithin({3.3f, 5.5f});
  // The jitter keeps overlapping pools at different depths, from 0.021 to 0.0241 above the base
  // value.
  const float depth = kGroundCastDepth + 0.02f + DepthJitter();
  auto* ground = cast.Place<C_Battle_AllyMeteorLand>(P::List_MeteorLand_Empty, AtDepth(place, depth));
  if (ground)
    ground->Start_MeteorLand(S::UnitApply_MeteorLandDamage, S::UnitApply_MeteorLandSize,
                             C_Battle_AllyMeteorLand::kLava);
}

}  // namespace

void C_Battle_AllyUnit::Bullet_Create(Object& from, BulletId BulletID, Vec2 target, float special) {
  // The tables made by IndexById end at Lava, so a larger id would read past them.
  if (BulletID <= None || BulletID > Lava) return;
  const Cast cast{*this, BulletID, from.WorldPosition(), target, special};
  // The first table that knows the id handles the request, so the switch sees only what neither
  // table lists.
  if (CreateProjectile(cast) || CreateBlast(cast)) return;
  switch (BulletID) {
    case HeatBeam:
    case Emp:
    case TwinBeam: return CreateBeams(cast);
    case Tornado: return CreateTornado(cast, PlanFlight(cast, Launch::Body), 120);
    case BallLightning: return CreateTornado(cast, PlanFlight(cast, Launch::BodyScattered), 180);
    case VoidTornado: return CreateVoidTornado(cast);
    // The sound comes first, and so is heard even when the pool is empty and no lava appears.
    case Lava: PlaySound(Sound::Explosion, Number(Lava)); return CreateLava(cast);
    default: return;
  }
}

}  // namespace spelltide
