/*
 * Lays a patch of burning ground that strikes what stands in it until its time is up, then fades
 * and goes back to its pool. Each use runs two routines side by side: an endless one that renews
 * the hit box, and one that times the patch and stops both through EndUse. Lava has its own pair,
 * joined by MeteorLandAttackON, which keeps it harmless while it rises.
 */
#include "attacks/meteor_land.h"

#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

struct Patch {
  float centre_y;
  Vec2 size;
};

// Indexed by kind, from 1 to 4, the last being lava; the boxes are in the object's own units,
// before its scale.
constexpr Family<Patch, 1, 4> kPatches{
    {{{-0.8f, {2, 0.9f}}, {-0.8f, {2, 0.9f}}, {-1.1f, {4, 0.7f}}, {0, {2.5f, 2.5f}}}}};

}  // namespace

void C_Battle_AllyMeteorLand::Start_MeteorLand(float attack, float size, int kind) {
  hit_ = {.damage = attack};
  object().SetScale(size * 1.04f);
  // Copied at the start, so a later change of the player's statistic leaves this patch's time
  // alone.
  ApplyMeteorLandDelay = C_Battle_AllyUnit::UnitApply_MeteorLandTime;
  // This must come before the lava's attack routine starts, since that routine reads it to decide
  // whether the box may go on.
  MeteorLandAttackON = false;
  box().center.y = kPatches[kind].centre_y;
  ResizeBox(kPatches[kind].size);

  if (kind == kLava) {
    frames_ = {Assets::Sprite_MeteorLand04[0], Assets::Sprite_MeteorLand04[1], Assets::Sprite_MeteorLand04[2]};
    Start(&C_Battle_AllyMeteorLand::MeteorLand_Attack_B);
    Start(&C_Battle_AllyMeteorLand::MeteorLand_Animation_B);
  } else {
    renderer().sprite = Assets::Sprite_MeteorLand[kind];
    renderer().color = White();
    Start(&C_Battle_AllyMeteorLand::MeteorLand_Attack_A);
    Start(&C_Battle_AllyMeteorLand::MeteorLand_Animation_A);
  }
}

void C_Battle_AllyMeteorLand::Strike(C_Battle_EnemyUnit& enemy) {
  constexpr auto kHiss = &C_Battle_AllyMeteorLand::Play_MeteorLand_Sound;
  // The flag is raised for lava alone, so the ground left by meteors burns without a hiss.
  if (MeteorLandAttackON && C_Battle_AllyUnit::Unit_IsLive && !IsRunning(kHiss)) Start(kHiss);
  AllyAttack::Strike(enemy);
}

// No other hiss starts while this runs; since it ends with the use, the silence cannot outlast the lava.
Routine C_Battle_AllyMeteorLand::Play_MeteorLand_Sound() {
  Script_SoundManager->PlaySound(Sound::Etc, 31);
  co_await Wait(0.1f);
}

Routine C_Battle_AllyMeteorLand::MeteorLand_Attack_A() {
  for (;;) {
    box().Rearm();
    co_await Wait(0.5f);
  }
}

Routine C_Battle_AllyMeteorLand::MeteorLand_Animation_A() {
  co_await Wait(ApplyMeteorLandDelay);
  co_await Steps(10, Wait(0.03f), [this](int i) { renderer().color = White((10 - i) / 10.0f); });
  EndUse();
}

Routine C_Battle_AllyMeteorLand::MeteorLand_Attack_B() {
  for (;;) {
    box().SetEnabled(false);
    // Switching off and on again is what makes a new hit. The flag is read once a cycle, 3 frames
    // of 0.166 seconds, so a change can take about half a second to reach the box.
    box().SetEnabled(MeteorLandAttackON);
    co_await Play(1, 3, 0.166f);
  }
}

Routine C_Battle_AllyMeteorLand::MeteorLand_Animation_B() {
  co_await Steps(20, Wait(0.025f), [this](int i) { renderer().color = Grey(i / 10.0f, i / 20.0f); });
  MeteorLandAttackON = true;
  co_await Wait(ApplyMeteorLandDelay);
  MeteorLandAttackON = false;
  co_await Steps(20, Wait(0.025f), [this](int i) { renderer().color = Grey((10 - i) / 10.0f, (20 - i) / 20.0f); });
  EndUse();
}

}  // namespace spelltide
