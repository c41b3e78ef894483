/*
 * Turns one pooled object into whichever projectile the caller asks for. BulletAttack looks up the
 * row for the id, copies the shot's parameters into the object, lets the kind adjust them, then
 * sets picture, scale and hit box before starting the row's routines. From there the routines move
 * and animate the shot, while each enemy touched comes in through Strike, which either sets off a
 * blast or deals the hit directly. Strike and the routines share the object's fields, and either
 * side may end its use.
 */
#include "attacks/bullet.h"

#include "attacks/explosion.h"
#include "attacks/sparks.h"
#include "battle/field.h"
#include "battle/pools.h"
#include "database/assets.h"
#include "enemies/enemy_unit.h"

namespace spelltide {
namespace {

// Where a kind's frames are: under its own id among the bullets, or under `entry` among the longer animations.
struct Art {
  // Zero means the frames lie under the bullet's own id.
  int entry = 0;
  int first = 1, last = 1;

  Frames For(BulletId id) const {
    return entry == 0 ? FramesOf(Assets::SpriteList_Bullet, Number(id), first, last)
                      : FramesOf(Assets::SpriteList_Incinerate, entry, first, last);
  }
};

constexpr Art Own(int frames) { return {0, 1, frames}; }
constexpr Art Entry(int entry, int frames) { return {entry, 1, frames}; }
// Loads the single picture numbered 0. It is still shown as frame 1, since ShowFrame counts places
// in the loaded frames and not their numbers in the assets.
constexpr Art Still(int entry) { return {entry, 0, 0}; }

// A mark rather than a size: BulletAttack skips ResizeBox for rows that hold it, so the waves keep
// the box their object already has.
constexpr Vec2 kTemplateBox{};

}  // namespace

struct C_Battle_AllyBullet::Kind {
  BulletId id;
  Art art;
  Vec2 scale;  // times the size
  Vec2 box;
  void (C_Battle_AllyBullet::*prepare)();  // may change the size and the hit
  // Started together and run side by side; an empty place is skipped.
  std::array<Routine (C_Battle_AllyBullet::*)(), 2> routines;
  Spark spark = Spark::None;
};

const C_Battle_AllyBullet::Kind& C_Battle_AllyBullet::KindOf(BulletId id) {
  using enum BulletId;
  using C = C_Battle_AllyBullet;
  // In each pair the first routine handles the picture or the smoke and the second the motion. At
  // least one of them has to end the use: Fly does it for plain shots, but the waves' and flames'
  // motion loops for ever, so there the animation must do it.
  constexpr std::array kShot{&C::Play_BulletSmoke, &C::Bullet_Moving};
  constexpr std::array kPyroblast{&C::PyroblastBullet_Animation, &C::PyroblastBullet_Moving};
  constexpr std::array kStar{&C::Constellation_Smoke, &C::Constellation_Moving};
  constexpr std::array kWave{&C::Tsunami_Animation, &C::Tsunami_Moving};
  constexpr std::array kFlame{&C::Incinerate_Animation, &C::Incinerate_Moving};
  constexpr std::array kBall{&C::EnergyBullet_Animation, &C::EnergyBullet_Moving};
  constexpr std::array kPlasma{&C::EnergyBullet_AnimationC, &C::EnergyBullet_Moving};
  constexpr std::array kLance{&C::SpiritBulletA_Animation, &C::SpiritBullet_Moving};
  constexpr std::array kNeedle{&C::SpiritBulletB_Animation, &C::SpiritBullet_Moving};
  constexpr std::array kFeather{&C::SpiritBulletC_Animation, &C::SpiritBullet_Moving};
  // Takes its type from kShot to stay two places long; the second is null, as a bolt has no motion
  // routine.
  constexpr decltype(kShot) kBolt{&C::Electric_Animation};

  // clang-format off
  static constexpr Kind kKinds[] = {
      {MagicBullet,        Own(1),        {1, 1},         {0.2f, 0.075f}, nullptr,                  kShot, Spark::AtBullet},
      {FireBullet,         Own(1),        {1, 1},         {0.2f, 0.075f}, nullptr,                  kShot},
      {Bomb,               Own(1),        {1, 1},         {0.2f, 0.075f}, nullptr,                  kShot},
      {Transcendence,      Own(1),        {1, 1},         {0.2f, 0.075f}, nullptr,                  kShot},
      {GreatBomb,          Own(1),        {1, 1},         {0.2f, 0.075f}, nullptr,                  kShot},
      {Pyroblast,          Own(3),        {0.58f, 0.58f}, {2.1f, 1.2f},   &C::Prepare_Pyroblast,    kPyroblast},
      {Constellation,      Own(3),        {1, 1},         {0.18f, 0.18f}, nullptr,                  kStar},
      {Electric,           Entry(11, 10), {1.2f, 1.2f},   {0, 0.22f},     &C::Prepare_Electric,     kBolt},
      {MagicBlade,         Entry(12, 10), {1.45f, 1.7f},  {0, 0.8f},      &C::Prepare_Electric,     kBolt, Spark::AtEnemy},
      {ChainLightning,     Entry(11, 10), {1.2f, 1.2f},   {0, 0.22f},     &C::Prepare_Electric,     kBolt},
      {BallLightningSpark, Entry(15, 8),  {2.2f, 2.2f},   {1, 0.12f},     &C::Prepare_Electric,     kBolt},
      {Tsunami,            Entry(4, 10),  {0.93f, 0.93f}, kTemplateBox,   &C::Prepare_Tsunami,      kWave},
      {GreatWave,          Entry(8, 10),  {0.93f, 0.93f}, kTemplateBox,   &C::Prepare_Tsunami,      kWave},
      {FrostWave,          Entry(9, 10),  {0.93f, 0.93f}, kTemplateBox,   &C::Prepare_Tsunami,      kWave},
      {Incinerate,         Entry(1, 10),  {0.66f, 0.66f}, {1, 0.8f},      &C::Prepare_Incinerate,   kFlame},
      {Inferno,            Entry(1, 10),  {0.66f, 0.66f}, {1, 0.8f},      &C::Prepare_Incinerate,   kFlame},
      {EnergyBullet,       Entry(2, 4),   {0.58f, 0.58f}, {1.45f, 1.45f}, nullptr,                  kBall},
      {Flare,              Entry(6, 3),   {0.58f, 0.58f}, {1.45f, 1.45f}, nullptr,                  kBall},
      {PlasmaBall,         Entry(7, 4),   {0.6f, 0.6f},   {2.2f, 2.2f},   nullptr,                  kPlasma},
      {Spirit,             Entry(3, 7),   {1.35f, 1.35f}, {1, 0.12f},     &C::Prepare_SpiritBullet, kLance},
      {SpiritBarrage,      Still(5),      {1.35f, 1.35f}, {0.5f, 0.12f},  &C::Prepare_SpiritBullet, kNeedle},
      {Familiar,           Still(10),     {1.35f, 1.35f}, {0.5f, 0.12f},  &C::Prepare_SpiritBullet, kFeather},
  };
  // clang-format on
  return RowOf(kKinds, id);
}

// The object has had earlier uses, so colour, smoke angle and counters are set afresh before
// anything reads them. An id without a row throws in KindOf, before any field has changed.
void C_Battle_AllyBullet::BulletAttack(const BulletParameters& parameters) {
  const Kind& kind = KindOf(parameters.id);
  Apply_BulletID = parameters.id;
  Apply_ExplosionID = parameters.explosion;
  BulletHit_TargetNum = kind.spark;
  ApplyPUnit_Vector = parameters.aim.from;
  hit_ = parameters.hit;
  UnitApply_PierceNum = parameters.pierce;
  UnitApply_ExplosionArea = parameters.explosion_area;
  UnitApply_BulletSize = parameters.size;
  UnitApply_BulletSpeed = parameters.speed;
  UnitApply_SpecialVar = parameters.special;
  BulletSmokeAngle = 0;
  BulletSmoke_Color = renderer().color = White();
  TakeAim(parameters.aim);

  // Has to come after TakeAim, because several of these advance along the new facing, and before
  // the scale is set, because they may change UnitApply_BulletSize. A flame of size 1 that
  // prepares to 1.25 is scaled by 0.66 * 1.25 = 0.825.
  if (kind.prepare) (this->*kind.prepare)();
  frames_ = kind.art.For(kind.id);
  ShowFrame(1);
  object().scale = AtDepth(kind.scale * UnitApply_BulletSize, 1);
  if (kind.box != kTemplateBox) ResizeBox(kind.box);
  box().SetEnabled(true);
  for (const auto routine : kind.routines) {
    if (routine) Start(routine);
  }
}

// A shot with an explosion id never hurts the enemy itself: the blast carries the hit, and deals
// it to those within its own box.
void C_Battle_AllyBullet::Strike(C_Battle_EnemyUnit& enemy) {
  if (Apply_ExplosionID != BulletId::None) {
    // With no blast to be had, the shot flies on unspent.
    if (!Explode(Apply_ExplosionID, hit_)) return;
  } else {
    // A magic blade sparks at the enemy, since its object stays near the caster while only the box
    // runs along the bolt.
    if (BulletHit_TargetNum != Spark::None) {
      const Object& where = BulletHit_TargetNum == Spark::AtBullet ? object() : enemy.object();
      C_Battle_BulletHit::ShowAt(AtDepth(where.WorldPosition().xy(), kFieldDepth), Apply_BulletID);
    }
    AllyAttack::Strike(enemy);
  }

  // The count is of enemies passed through, not of enemies hit: with 2 the shot strikes three,
  // going 2, 1, 0 and ending on the third.
  if (UnitApply_PierceNum > 0) {
    UnitApply_PierceNum -= 1;
  } else {
    EndUse();
  }
}

// Takes the hit by value, so a caller can pass a stronger copy and leave the shot's own hit as it
// was.
bool C_Battle_AllyBullet::Explode(BulletId id, Hit hit) {
  return C_Battle_AllyExplosion::SetOff(object().WorldPosition().xy(),
                                        {id, hit, UnitApply_ExplosionArea, UnitApply_SpecialVar});
}

// The puff gets the angle and colour of this moment, so a routine that tints its trail must set
// BulletSmoke_Color before calling.
bool C_Battle_AllyBullet::Create_BulletSmoke() {
  constexpr Vec3 kJustBehind{0, 0, 0.0001f};  // at the same depth the younger puff would cover its bullet
  auto* puff = BattlePools::List_BulletSmoke_Empty.Spawn<C_Battle_BulletSmoke>(object().WorldPosition() + kJustBehind);
  if (puff) puff->Start_BulletSmoke(Apply_BulletID, BulletSmokeAngle, BulletSmoke_Color);
  return puff != nullptr;
}

}  // namespace spelltide
