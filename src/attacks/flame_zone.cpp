/*
 * Damages enemies that touch the mage's aura and draws it, either as steady flames or as a ring
 * that swells and vanishes in cycles. One routine keeps rearming the hit box, and OnTouch turns
 * each contact into damage at the current FlameZone_Attack. The ring changes only the box's size,
 * the picture and that shared damage value, so it relies on Start_FlameZone having set the
 * rearming going.
 */
#include "attacks/flame_zone.h"

#include "attacks/ally_attack.h"
#include "enemies/enemy_unit.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// A step of the ring's growth: the side of its square hit box and, at some steps, a new damage
// factor.
struct RingStep {
  float side;
  float power = 0;  // times the flame's damage, from this step on; 0 leaves it
};

// clang-format off
constexpr RingStep kRing[] = {
    {1.1f, 1},   {1.5f},  {1.9f},
    {2.6f, 3},   {3.8f},  {3.9f},
    {4, 6},      {4.2f},  {4.3f},
    {4.35f, 10}, {4.38f}, {4.38f}, {4.38f}, {4.38f},
};
// clang-format on

}  // namespace

void C_Battle_AllyFlameZone::Start_FlameZone() {
  Start(&C_Battle_AllyFlameZone::Play_FlameZone_Attack);
  Start(&C_Battle_AllyFlameZone::Play_FlameZone_Animation);
}

void C_Battle_AllyFlameZone::Start_FireRing() {
  Start(&C_Battle_AllyFlameZone::Play_FireRing);
  // Both routines write the same sprite, so the flames must stop or they would keep painting over
  // the ring.
  Stop(&C_Battle_AllyFlameZone::Play_FlameZone_Animation);
}

void C_Battle_AllyFlameZone::OnTouch(Object& other) {
  C_Battle_EnemyUnit* enemy = EnemyOn(other);
  // Between two rings the box is a mere point, which an enemy flying over the mage would still cross.
  if (!enemy || BoxCollider_ObjFlameZone->size.x == 0) return;
  Script_SoundManager->PlaySound(Sound::Etc, C_Battle_AllyUnit::ApplyID_FlameZoneSound);
  enemy->Unit_Damage({FlameZone_Attack, FlameZone_DeathAttackRan});
}

Routine C_Battle_AllyFlameZone::Play_FlameZone_Attack() {
  for (;;) {
    // Without this an enemy that stays inside would be hit only on entering.
    BoxCollider_ObjFlameZone->Rearm();
    co_await Wait(FlameZone_ADelay);
  }
}

Routine C_Battle_AllyFlameZone::Play_FlameZone_Animation() {
  static constexpr const SpriteList* kFrames[] = {&Assets::SpriteList_FlameZoneA, &Assets::SpriteList_FlameZoneB,
                                                  &Assets::SpriteList_FlameZoneC};
  for (;;) {
    for (const SpriteList* frame : kFrames) {
      // The look is read anew for each frame, so a changed ApplyID_FlameZone shows at the next
      // one.
      SpriteRenderer_FlameZone->sprite = (*frame)[C_Battle_AllyUnit::ApplyID_FlameZone];
      co_await Wait(FlameZone_AniDelay);
    }
  }
}

Routine C_Battle_AllyFlameZone::Play_FireRing() {
  Vec3& size = BoxCollider_ObjFlameZone->size;
  for (;;) {
    Script_SoundManager->PlaySound(Sound::Etc, 29);
    int frame = 0;
    for (const RingStep& step : kRing) {
      // The damage is set before the box grows, so whatever the new size reaches takes the new
      // amount. With a base of 10 the ring deals 10, then 30, 60 and 100 as it widens.
      if (step.power > 0) FlameZone_Attack = step.power * C_Battle_AllyUnit::UnitApply_FlameZoneDamage;
      SpriteRenderer_FlameZone->sprite = Assets::SpriteList_FireRing[++frame];
      size.x = size.y = step.side;
      co_await Wait(0.052f);
    }
    SpriteRenderer_FlameZone->sprite = Assets::Sprite_Trans;
    // OnTouch tests for exactly this zero, so a pause that left some small size would go on
    // hurting.
    size.x = size.y = 0;
    co_await Wait(0.533f);
  }
}

}  // namespace spelltide
