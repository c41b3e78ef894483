// The routines that sustain the mage and shape the field around him, rather than attack.
#include "abilities/ability_manager.h"
#include "database/database.h"
#include "engine/random.h"
#include "player/ally_unit.h"
#include "player/shield.h"
#include "sound_controls/joystick.h"

namespace spelltide {
namespace {

using Shield = C_Battle_AllyUnit_Shield;

// The clocks below wait one step and then count it, so a cooldown that is no whole number of steps
// runs on to the end of its last one.
constexpr float kTick = 0.1f;
// A ghost's body lies this far beyond the crowd, and so passes through it. The voids reach that deep.
constexpr float kGhostDepthOffset = 8;

}  // namespace

// He waits before he heals, so the first gain comes a second after the start. The rates are read
// anew each second, and a rebuild therefore needs no restart.
Routine C_Battle_AllyUnit::Play_Regen() {
  for (;;) {
    co_await Wait(1);
    Heal(ApplyHpRegenNum + ApplyShieldHpRegenPlus + V_JoyStickController::StopHpRegenRateNum);
    Script_AbilityManager->ManaGain(ApplyMpRegenRate);
  }
}

Routine C_Battle_AllyUnit::Play_TimeRecovery() {
  for (;;) {
    co_await Wait(300);
    // Both gains are percentages: with a maximum life of 800 and a value of 25 he heals 200.
    Heal(Round(UnitApply_HpMax * DB::AllyUnitVar_TimeRecovery * 0.01f));
    Script_AbilityManager->ManaGain(DB::AllyUnitGlobal_ManaCost * DB::AllyUnitVar_TimeRecovery * 0.01f);
  }
}

// ApplyHurtAlpha is negative above half life, so the pulse shows only below it.
Routine C_Battle_AllyUnit::Play_HurtGround() {
  constexpr int kSteps = 30;
  for (int i = 0;; i = (i + 1) % kSteps) {
    // The distance from the middle step falls from 15 to 0 and rises again, so the pulse goes from
    // 1 down to 0.625 and back, once in three seconds.
    const float pulse = (25 + std::abs(i - kSteps / 2)) * 0.025f;
    Img_HurtGround->color = White(ApplyHurtAlpha * pulse);
    co_await Wait(kTick);
  }
}

// The first raise of a run is at once; after that the clock runs only while a charge is missing.
Routine C_Battle_AllyUnit::Play_Shield() {
  // A shield that was lost and won back has to wait out a full cooldown, or dropping it would be a
  // way to refill it.
  if (ShieldFirstON == 1) co_await Wait(UnitApply_ShieldPSpeed);
  for (;;) {
    Obj_Shield->SetActive(true);
    // The exchange passes 0 on the first raise, which fills the barrier, and 1 on later ones,
    // which add a recharge. The object is shown first because a hidden one would drop the routine
    // that this starts.
    Script_Shield->Start_Shield(std::exchange(ShieldFirstON, 1));
    ApplyShieldHpRegenPlus = ApplyShieldHpRegenNum;
    if (UnitApply_ShieldAttackNum > 0) Unit_StatBuff();

    // The cooldown is copied when a count begins, so a later change to it counts from the next
    // raise. At full charge the count pauses where it is and is not reset.
    float left = UnitApply_ShieldPSpeed;
    do {
      co_await Wait(kTick);
      if (Shield::ShieldNum < Shield::ShieldNumMax) left -= kTick;
    } while (left > 0);
  }
}

Routine C_Battle_AllyUnit::Play_Ghost() {
  const float cooldown = UnitApply_GhostPSpeed;
  Img_CooltimeBarF_Ghost->fill = Image::Fill::CounterClockwise;
  for (float t = 0; t < cooldown; t += kTick) {
    Img_CooltimeBarF_Ghost->fill_amount = (cooldown - t) / cooldown;
    co_await Wait(kTick);
  }
  // The two routines take turns: this one ends by starting the effect, and the effect starts this
  // one again.
  Stop(&Self::Unit_HitEffect);
  if (!IsDivine) Motion_Unit->shader = Shader::SpritesDefault;  // a hit's flash, cut short, would stay on him
  Stop(&Self::Play_GhostEffect);
  Start(&Self::Play_GhostEffect);
}

Routine C_Battle_AllyUnit::Play_GhostEffect() {
  SpriteRenderer& shield = *Script_Shield->SpriteRenderer_Shield;
  IsGhostProgress = true;
  Obj_GhostEffectGround->SetActive(true);
  // Body and barrier both leave the crowd's depth. With its centre at 0 the barrier's box stays
  // with the barrier, ten units beyond him.
  BoxCollider_ObjUnit->center.z = kGhostDepthOffset;
  BoxCollider_ObjShield->center.z = 0;
  V_JoyStickController::UnitAlly_MoveSpeedBonus = UnitApply_MoveSpeed * UnitApply_GhostSpeed;
  SpecialValue_GhostManaRatio = DB::AllyUnitVar_GhostManaRatio;
  Img_CooltimeBarF_Ghost->fill = Image::Fill::Clockwise;

  for (float t = 0; t <= UnitApply_GhostTime;) {
    // Time is counted before the wait, so the last pass can go beyond the ghost's length; the
    // minimum keeps the shade at full.
    t += kTick;
    Img_CooltimeBarF_Ghost->fill_amount = std::min(t / UnitApply_GhostTime, 1.0f);
    // Set again at each step, because a rebuild in the meantime gives the body its ordinary alpha.
    Motion_Unit->color = shield.color = White(0.3f);
    co_await Wait(kTick);
  }

  IsGhostProgress = false;
  SpecialValue_GhostManaRatio = 0;
  if (UnitApply_GhostExplosionArea > 0) Bullet_Create(object(), BulletId::GhostBlast);
  Obj_GhostEffectGround->SetActive(false);
  BoxCollider_ObjUnit->center.z = 0;
  BoxCollider_ObjShield->center.z = -Shield::kDepthOffset;
  V_JoyStickController::UnitAlly_MoveSpeedBonus = 0;
  Motion_Unit->color = White(ApplyUnitSpriteAlpha);
  shield.color = White(Shield::kAlpha);
  // Stopped first, so that two cooldowns never run side by side. A ghost lost during the effect
  // still ends properly here but is not started again.
  Stop(&Self::Play_Ghost);
  if (UnitApply_Ghost_P > 0) Start(&Self::Play_Ghost);
}

// A wait that has begun keeps its length: the circle shortens those that begin while it is shown.
Routine C_Battle_AllyUnit::Play_DuctilityCircle() {
  for (;;) {
    co_await Wait(UnitApply_DuctilityCirclePSpeed);
    PlaySound(Sound::Etc, 28);
    ScaleCooldowns(UnitApply_DuctilityCircleEffectNum);
    Obj_DuctilityCircleMid->SetActive(true);
    Start(&Self::Play_DuctilityCircleEffectA);
    Start(&Self::Play_DuctilityCircleEffectB);

    co_await Wait(UnitApply_DuctilityCircleTime);
    // A factor of 1 puts back the snapshot's values.
    ScaleCooldowns(1);
    HideDuctilityCircle();
  }
}

// The two effects run on the mage and not on the circle, so hiding the circle would not end them.
void C_Battle_AllyUnit::HideDuctilityCircle() {
  Obj_DuctilityCircleMid->SetActive(false);
  Stop(&Self::Play_DuctilityCircleEffectA);
  Stop(&Self::Play_DuctilityCircleEffectB);
}

Routine C_Battle_AllyUnit::Play_DuctilityCircleEffectA() {
  // Two degrees each 0.025 seconds make a full turn in 4.5 seconds, the two rings turning against
  // each other.
  for (int degrees = 0;; degrees = (degrees + 2) % 360) {
    SpriteRenderer_DuctilityCircleA->object().SetRotation(-degrees);
    SpriteRenderer_DuctilityCircleB->object().SetRotation(degrees);
    co_await Wait(0.025f);
  }
}

Routine C_Battle_AllyUnit::Play_DuctilityCircleEffectB() {
  for (int frame = 0;; frame = 1 - frame) {
    SpriteRenderer_DuctilityCircleA->sprite = DB::SpriteList_DuctilityCircle[1 + frame];
    SpriteRenderer_DuctilityCircleB->sprite = DB::SpriteList_DuctilityCircle[4 + frame];
    co_await Wait(0.08f);
  }
}

Routine C_Battle_AllyUnit::Play_Spring() {
  for (int seconds = 0;; ++seconds) {
    // Seconds are whole, so a cooldown of 7.5 fires at 8. The same pass then goes on from 0, with
    // the shade full again.
    if (seconds >= ApplySpringCoolTime) {
      Start(&Self::Play_SpringEffect);
      seconds = 0;
    }
    Img_CooltimeBarF_Spring->fill_amount = (ApplySpringCoolTime - seconds) / ApplySpringCoolTime;
    co_await Wait(1);
  }
}

Routine C_Battle_AllyUnit::Play_SpringEffect() {
  Obj_SpringGround_Stun->SetActive(true);
  Obj_SpringGround_Back->SetActive(true);
  PlaySound(Sound::Etc, 25);
  PlaySound(Sound::Etc, 26);
  co_await Steps(10, Wait(0.08f), [this](int i) { SpriteRenderer_SpringGround_Back->color = White(0.6f - 0.06f * i); });
  // The stun lies on the ground until the fade is over, so the length of the fade is also the
  // length of the stun's reach.
  Obj_SpringGround_Stun->SetActive(false);
  Obj_SpringGround_Back->SetActive(false);
}

Routine C_Battle_AllyUnit::Play_EnemyDeathTime() {
  for (;;) {
    co_await Wait(Random::Int(50, 71));
    Obj_EnemyDeathTimeGround_Destroy->SetActive(true);
    co_await Wait(0.1f);
    Obj_EnemyDeathTimeGround_Destroy->SetActive(false);
  }
}

}  // namespace spelltide
