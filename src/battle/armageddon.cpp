// Armageddon: a countdown, then a blast that clears the field and holds the next enemies back for a while.
#include "battle/battle_manager.h"
#include "engine/ui.h"
#include "player/ally_unit.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

using Mage = C_Battle_AllyUnit;

constexpr float kFrameSeconds = 0.02f;

}  // namespace

// The blast is started rather than awaited, so the countdown can go on while it plays. The period
// is read again at each blast, so a changed speed counts from the next round. Time runs in whole
// seconds here: a period of 10.5 takes eleven ticks, and with the wait of 3 the blasts start 14
// seconds apart.
Routine C_Battle_Manager::Play_ArmageddonAttack() {
  for (float period = Mage::UnitApply_ArmageddonPSpeed, left = period;;) {
    co_await Wait(1);
    left -= 1;
    Img_CooltimeBarF_Armageddon->fill_amount = left / period;
    if (left > 0) continue;
    Start(&C_Battle_Manager::Play_ArmageddonEffect);
    left = period = Mage::UnitApply_ArmageddonPSpeed;
    co_await Wait(3);
  }
}

Routine C_Battle_Manager::Play_ArmageddonEffect() {
  Color& flash = Img_ArmageddonGround_Front->color;
  // Both boxes are off from the start of the flash until the clearing is over.
  const auto set_touchable = [this](bool touchable) {
    BoxCollider_ObjUnit->SetEnabled(touchable);
    BoxCollider_ObjShield->SetEnabled(touchable);
  };

  // The ground brightens under the falling sun.
  flash = White(0);
  Obj_ArmageddonGround_Back->SetActive(true);
  Obj_ArmageddonGround_Front->SetActive(true);
  for (int i = 0; i < 80; ++i) {
    SpriteRenderer_ArmageddonGround_Back->color = {1, 1, 0.6f, i / 380.0f};
    co_await Wait(kFrameSeconds);
    if (i == 61) Script_SoundManager->PlaySound(Sound::Etc, 10);
    if (i == 72) Script_SoundManager->PlaySound(Sound::Etc, 9);
  }

  // Placed after the glow, about 1.6 seconds in, so the blast falls where the mage stands by then
  // and does not follow later steps.
  Obj_Armageddon->position = AtDepth(PlayerPosition(), 1);
  Obj_ArmageddonLand->position = AtDepth(PlayerPosition(), 51);
  Obj_Armageddon->SetActive(true);
  co_await PlayFrames(*SpriteRenderer_Armageddon, FramesOf(DB::SpriteList_Armageddon, 1, 9), kFrameSeconds);
  // Frames 10 to 17 play on their own while the flash rises here.
  Start(&C_Battle_Manager::Play_Armageddon);
  set_touchable(false);
  co_await Wait(0.1f);
  co_await Steps(8, Wait(kFrameSeconds), [&](int i) { flash = {1, 1, 0.4f + 0.08f * i, 0.125f * i}; });

  // Behind the flash, the field is cleared.
  StopSpawners();
  // The spawners are stopped first, so they put nothing new on the field as it is cleared. They
  // start again after the heal, the fade and ArmageddonDelay.
  Obj_ArmageddonGround_Destroy->SetActive(true);
  Obj_ArmageddonGround_Back->SetActive(false);
  co_await Wait(0.6f);
  Obj_ArmageddonGround_Destroy->SetActive(false);
  SpriteRenderer_ArmageddonLand->sprite = DB::Sprite_ArmageddonLandA;
  Obj_ArmageddonLand->SetActive(true);
  Start(&C_Battle_Manager::Play_ArmageddonLand);
  co_await Wait(0.3f);

  set_touchable(true);
  // The figure is a percentage: 30 with a maximum of 200 heals 60.
  Script_AllyUnit->Heal(Mage::UnitApply_HpMax * DB::AllyUnitVar_ArmageddonHpRatioNum * 0.01f);
  co_await Steps(20, Wait(0.03f), [&](int i) { flash = White((20 - i) / 20.0f); });
  Obj_ArmageddonGround_Front->SetActive(false);

  co_await Wait(Mage::UnitApply_ArmageddonDelay);
  StartSpawners();
}

Routine C_Battle_Manager::Play_Armageddon() {
  co_await PlayFrames(*SpriteRenderer_Armageddon, FramesOf(DB::SpriteList_Armageddon, 10, 17), kFrameSeconds);
  co_await Wait(0.3f);
  SpriteRenderer_Armageddon->sprite = DB::Sprite_Trans;
  Obj_Armageddon->SetActive(false);
}

Routine C_Battle_Manager::Play_ArmageddonLand() {
  SpriteRenderer_ArmageddonLand->color = White(0.75f);
  co_await Wait(2);
  // The fade sets out from about the 0.75 given above, so there is no jump: step 30 gives 0.375
  // and step 60 gives 0.
  co_await Steps(60, Wait(0.03f), [this](int i) { SpriteRenderer_ArmageddonLand->color = White((60 - i) / 80.0f); });
  Obj_ArmageddonLand->SetActive(false);
}

}  // namespace spelltide
