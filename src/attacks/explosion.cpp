/*
 * Sets up a pooled blast of any kind and plays the plain ones through to their end. SetOff takes
 * an object from the pool and hands it to ExplosionAttack, which restores the defaults, lets
 * Prepare change them for single kinds, sizes the picture and starts the row's routines. Those
 * switch the hit box on and off, and Explosion_Destroy hides the extra pictures and ends the use.
 * Box, area and hit time are shared between these steps, so their order matters.
 */
#include "attacks/explosion.h"

#include "battle/field.h"
#include "battle/pools.h"
#include "engine/random.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Also the default time for which a plain blast can hit.
constexpr float kFrameHold = 0.07f;
constexpr int kSilent = 0;  // at least until it lands

}  // namespace

// `scale` is the size at an area of 1, and `box` is measured before that scale applies. Unused
// places among the routines are null and skipped.
struct C_Battle_AllyExplosion::Kind {
  BulletId id;
  float scale;
  Vec2 box;
  int sound;
  std::array<Routine (C_Battle_AllyExplosion::*)(), 3> routines;
};

const C_Battle_AllyExplosion::Kind& C_Battle_AllyExplosion::KindOf(BulletId id) {
  using enum BulletId;
  using C = C_Battle_AllyExplosion;
  // Kinds that need only one hit on the first frame share this routine; the thunders run it beside
  // their own.
  constexpr auto kBlast = &C::Explosion_Animation;

  // clang-format off
  static constexpr Kind kKinds[] = {
      {FireBullet,     1.02f,  {0.95f, 0.95f},  3,       {kBlast}},
      {SatelliteBlast, 1.2f,   {0.9f, 0.9f},    5,       {kBlast}},
      {Bomb,           1.4f,   {1.3f, 1.3f},    6,       {kBlast}},
      {Transcendence,  0.92f,  {0.6f, 0.6f},    8,       {kBlast}},
      {GhostBlast,     1.9f,   {1.8f, 1.8f},    41,      {kBlast}},
      {DetonateDead,   1.51f,  {0.9f, 0.9f},    24,      {kBlast}},
      {Flare,          1.2f,   {1.3f, 1.3f},    33,      {kBlast}},
      {Constellation,  1.4f,   {1.2f, 1.2f},    44,      {kBlast}},
      {GreatBomb,      1.4f,   {1.2f, 1.2f},    52,      {&C::Explosion52_Animation_A, &C::Explosion52_Animation_B}},
      {Thunder,        0.88f,  {1.1f, 1.1f},    kSilent, {&C::ThunderA_Animation, kBlast}},
      {ChainThunder,   0.88f,  {1.1f, 1.1f},    38,      {&C::ThunderB_Animation, kBlast}},
      {OrbitalStrike,  0.88f,  {0.9f, 0.9f},    41,      {&C::ThunderC_Animation, &C::Explosion41_Animation_A,
                                                          &C::Explosion41_Animation_B}},
      {GreatThunder,   1.22f,  {1.66f, 1.66f},  kSilent, {&C::ThunderD_Animation, &C::Explosion58_Animation}},
      {Meteor,         1.24f,  {3, 2.5f},       kSilent, {&C::MeteorA_Animation}},
      {MeteorShower,   1.178f, {3.15f, 2.625f}, kSilent, {&C::MeteorB_Animation}},
      {GreatMeteor,    1.22f,  {6.8f, 5},       kSilent, {&C::MeteorC_AnimationA, &C::MeteorC_AnimationB}},
      {Blizzard,       0.7f,   {1.5f, 1.5f},    kSilent, {&C::BlizzardA_Animation}},
      {Hailstorm,      0.8f,   {2.15f, 2.15f},  kSilent, {&C::BlizzardB_Animation}},
      {Blaze,          0.6f,   {1.7f, 1.7f},    kSilent, {&C::Explosion50_Animation}},
      {IceNova,        0.7f,   {5.4f, 5.4f},    12,      {kBlast}},
      {RippleNova,     0.7f,   {5.4f, 5.4f},    35,      {kBlast}},
      {ShockNova,      0.7f,   {5.4f, 5.4f},    48,      {kBlast}},
      {DestroyField,   1.18f,  {4, 4},          53,      {&C::DestroyField_Animation}},
  };
  // clang-format on
  return RowOf(kKinds, id);
}

// False means the pool was dry and nothing happened, which lets a bullet fly on unspent.
bool C_Battle_AllyExplosion::SetOff(Vec2 at, const ExplosionParameters& parameters) {
  auto* blast = BattlePools::List_ExplosionAlly_Empty.Spawn<C_Battle_AllyExplosion>(AtDepth(at, kFieldDepth));
  if (blast) blast->ExplosionAttack(parameters);
  return blast != nullptr;
}

// The box is not switched on here: that is left to the routines, since some kinds have to come
// down first.
void C_Battle_AllyExplosion::ExplosionAttack(const ExplosionParameters& parameters) {
  const Kind& kind = KindOf(parameters.id);
  UnitApply_ExplosionID = parameters.id;
  hit_ = parameters.hit;
  UnitApply_SpecialVar = parameters.special;
  BaseExplosionScale = kind.scale;
  ApplyExplosionArea = parameters.area;
  Delay_BoxCollider = kFrameHold;
  renderer().color = White();
  // Transcendence turns the picture and the great meteor shifts the box, so both are put back for
  // the next kind to use the object.
  renderer().object().SetRotation(0);
  ResizeBox(kind.box);
  box().center.y = 0;

  // Prepare runs inside this call. It must follow the defaults above, which it overrides, and
  // precede SetSize, which reads the area it may have changed.
  frames_ = FramesOf(Assets::SpriteList_Explosion, Prepare(), 1, 15);
  SetSize(1);
  for (const auto routine : kind.routines) {
    if (routine) Start(routine);
  }
  // Comes on top of the sound in its row.
  if (kind.id == BulletId::DestroyField) Script_SoundManager->PlaySound(Sound::Etc, 27);
  if (kind.sound != kSilent) Script_SoundManager->PlaySound(Sound::Explosion, kind.sound);
}

// What single kinds do differently. Gives the number of the frames to show.
int C_Battle_AllyExplosion::Prepare() {
  using enum BulletId;
  switch (UnitApply_ExplosionID) {
    case Transcendence: renderer().object().SetRotation(Random::Int(0, 360)); break;
    // Only the picture is drawn by lot; the sound stays the one in the row.
    case Constellation: return Random::Int(44, 47);
    case GreatMeteor: box().center.y = 0.5f; break;
    case IceNova:
    case ShockNova: Delay_BoxCollider = C_Battle_AllyUnit::UnitApply_IceNovaTime; break;
    case RippleNova:
      // The first three ripples hit for just 0.04 and later ones for the full nova time. Each is
      // also wider: with two ripples before it the area grows by 1 + 0.38 * 2 = 1.76.
      Delay_BoxCollider = UnitApply_SpecialVar < 3 ? 0.04f : C_Battle_AllyUnit::UnitApply_IceNovaTime;
      ApplyExplosionArea *= 1 + 0.38f * UnitApply_SpecialVar;
      break;
    case GreatThunder:
      // More area widens its reach faster than its picture.
      ResizeBox(box().size.xy() * (1 + (ApplyExplosionArea - 1) * 0.4f));
      // Must follow the resize, which needs the full area. An area of 1.5 widens the box by 1.2
      // and the picture by 1.05; as the box scales with the picture, the reach grows by 1.26.
      ApplyExplosionArea = 1 + (ApplyExplosionArea - 1) * 0.1f;
      break;
    default: break;
  }
  return Number(UnitApply_ExplosionID);
}

// The hit box lies on the picture's object, so it scales too.
void C_Battle_AllyExplosion::SetSize(float factor) {
  // Works from the base scale each time, so repeated calls do not compound, and the blaze can set
  // each burst's size outright.
  renderer().object().SetScale(BaseExplosionScale * ApplyExplosionArea * factor);
}

// The first frame lasts exactly as long as the blast can hit, which for a nova may be far longer
// than the usual 0.07. The other 14 frames are only for show and take 14 * 0.07 = 0.98.
Routine C_Battle_AllyExplosion::Explosion_Animation() {
  co_await Show({1, Delay_BoxCollider, Box::On});
  box().SetEnabled(false);
  co_await Play(2, 15, kFrameHold);
  Explosion_Destroy();
}

// A flash may still be running, and must not show in the next use.
void C_Battle_AllyExplosion::Explosion_Destroy() {
  // Either may be null, as only some pools' objects have these children.
  for (SpriteRenderer* extra : {SpriteRenderer_Sky, SpriteRenderer_EffectGround}) {
    if (extra) extra->object().SetActive(false);
  }
  EndUse();
}

}  // namespace spelltide
