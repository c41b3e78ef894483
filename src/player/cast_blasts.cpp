// The mage's blasts: for each kind, its pool, where it falls and what it is handed.

#include "attacks/explosion.h"
#include "battle/field.h"
#include "battle/pools.h"
#include "player/aiming.h"
#include "player/cast.h"

namespace spelltide::casting {
namespace {

using enum BulletId;
using S = AllyStats;
using P = BattlePools;

// Turns a cast into explosions taken from a pool. CreateBlast looks the cast's id up in an index
// built from kBlasts and returns false when the id has no row. For a row, Create finds the place
// through PlaceOf, reads damage and area from the mage's statistics as they stand at that moment,
// adjusts a few ids by hand, and passes the result to the pooled object. Those adjustments must
// come before set_off, which hands over the parameters as they are then.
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
// No damage statistic is named here; Create fills the damage in for GhostBlast.
constexpr BlastSpell kGhost{&P::List_ExplosionAlly_Ghost_Empty, {}, &S::UnitApply_GhostExplosionArea};

struct Blast {
  BulletId id;
  BlastSpell spell;
  Spot spot;
  Vec2 reach = {};  // around the caster
  float freeze_time = 0, stun_time = 0;
  Jitter area = {};
};

// Positional rows stop at the freeze time. Rows that set a later field, or skip one, name their
// fields, so ShockNova can give a stun of 0.4 without a freeze.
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
    case Spot::GroundAtTarget: return AtDepth(cast.target, kGroundCastDepth);
    case Spot::AroundCaster: return AtDepth(cast.origin.xy() + PointWithin(kind.reach), kFieldDepth);
    case Spot::GroundAtCaster: return AtDepth(cast.origin.xy(), kGroundCastDepth);
    // Keeps the caster's own depth, shifted by a thousandth so that the two do not lie at the same
    // one.
    case Spot::OverCaster: return cast.origin + Vec3{0, 0, -0.001f};
    // Leaves the place at zero, since Create passes a holder for this spot instead.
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
  // Replaces the damage read from the row: an attack of 10 gives 300.
  if (cast.id == GhostBlast) blast.hit.damage = S::UnitApply_Attack * 30;
  if (cast.id == IceNova) blast.hit.death_chance = mage.UnitApply_IceNovaDeathAttackRan;
  // The blast gets the count from before the increment, so successive ripples carry successive
  // numbers. This write is why the mage is not const here.
  if (cast.id == RippleNova) blast.special = mage.IceNovaAreaNum++;
  if (cast.id == ChainThunder) blast.special = Random::Int(0, 3);

  Object* holder = kind.spot == Spot::RidingOnMage ? mage.Obj_UnitDestroyFieldMid : nullptr;
  // Captures the parameters by reference, so a change to them between calls reaches the next
  // blast. When Place yields null, that blast is left out and the rest go on.
  const auto set_off = [&](Vec3 at) {
    if (auto* attack = cast.Place<C_Battle_AllyExplosion>(*kind.spell.pool, at, holder)) attack->ExplosionAttack(blast);
  };
  set_off(place);
  if (cast.id != MeteorShower) return;
  // A shower is five meteors from one cast. The followers carry 1 to 4 and are scattered about the
  // first one's place, not about each other; the added depth of 0 keeps them at its depth.
  for (int follower = 1; follower <= 4; ++follower) {
    blast.special = follower;
    set_off(place + AtDepth(PointInSideStrip(2.33f, 1), 0));
  }
}

constexpr auto kBlastById = IndexById(kBlasts);

}  // namespace

bool CreateBlast(const Cast& cast) {
  const Blast* kind = kBlastById[Number(cast.id)];
  if (kind) Create(cast, *kind);
  return kind != nullptr;
}

}  // namespace spelltide::casting
