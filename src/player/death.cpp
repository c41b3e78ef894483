// When his life runs out the mage rises at once, if he has that gift and has not used it. Otherwise he falls: the first
// time to be revived, the second for good.
#include "battle/battle_manager.h"
#include "database/gpgs_manager.h"
#include "player/ally_unit.h"
#include "player/shield.h"

namespace spelltide {
namespace {

struct Fall {
  float alpha, depth;
};
// He ends behind the crowd, which walks over him.
constexpr Fall kFall[] = {{1, kFieldDepth}, {0.7f, kFieldDepth}, {0.4f, kFieldDepth + 1}};

}  // namespace

void C_Battle_AllyUnit::Unit_Death() {
  if (Unit_IsLive && Unit_Hp <= 0) Start(&Self::Play_Unit_Death);
}

Routine C_Battle_AllyUnit::Play_Unit_Death() {
  Unit_IsLive = false;
  if (DB::AllyUnitVar_AriseRatio >= 1 && Unit_IsArise == 0) {
    Unit_IsArise = 1;
    Unit_Hp = Round(UnitApply_HpMax * 0.5f);
    Unit_StatBar();
    Start(&Self::Play_Arise);
    Unit_AriseDivine();
    co_return;
  }

  Script_GPGSManager->AutoSaveLocalData_SaveReset();
  PlaySound(Sound::Death, SoundEffect_Death);
  for (int frame = 0; frame < std::ssize(kFall); ++frame) {
    Motion_Unit->sprite = death_frames_[frame];
    Motion_Unit->color = White(kFall[frame].alpha);
    object().position.z = kFall[frame].depth;
    co_await Wait(UnitDeathMotionDelay);
  }
  Motion_Unit->sprite = DB::Sprite_Trans;
  C_Battle_Manager::IsRewardAdShow == 0 ? Unit_RevivalON() : Unit_DeathON();
}

void C_Battle_AllyUnit::Unit_RevivalON() {
  C_Battle_Manager::IsRewardAdShow = 1;
  object().position.z = kFieldDepth;
  Unit_Hp = Round(UnitApply_HpMax);
  Unit_StatBar();
  C_Battle_Manager::Battle_IsPlay = true;
  Start(&Self::Play_RevivalON);
}

Routine C_Battle_AllyUnit::Play_RevivalON() {
  co_await WaitRealtime(0.1f);
  Time::scale = DB::BattleTimeScale();
  Start(&Self::Play_Arise);
  Unit_AriseDivine();
  Script_BattleManager->Instant_StopExit();
}

Routine C_Battle_AllyUnit::Play_Arise() {
  if (std::exchange(Unit_IsLive, true)) co_return;
  PlaySound(Sound::Etc, 17);
  Obj_Fade_White->SetActive(true);
  co_await Steps(19, Wait(0.02f), [this](int i) { Img_Fade_White->color = White((20 - i) / 40.0f); });
  Obj_Fade_White->SetActive(false);
  Script_BattleManager->StartAutoSave();
}

void C_Battle_AllyUnit::Unit_DeathON() {
  StopAll();
  IsDivine = false;
  Script_Shield->Lower();
  ShowFigure(Shader::SpritesDefault);
  BoxCollider_ObjUnit->SetEnabled(false);

  for (Object* part : {Obj_UnitShadow, Obj_UnitHpBar, Obj_FlameZone, Obj_UnitSatelliteMid, Obj_UnitSatelliteMidBack,
                       Obj_UnitHeatBeamMid, Obj_DuctilityCircleMid, Obj_UnitVoidMid}) {
    part->SetActive(false);
  }
  for (Object* spirit : Obj_UnitSpirit) spirit->SetActive(false);
  // The routines that would have put these away have just been stopped.
  for (Object* effect : {Obj_GhostEffectGround, Obj_SpringGround_Stun, Obj_SpringGround_Back,
                         Obj_EnemyDeathTimeGround_Destroy, Obj_CooltimeBar_Divine, Obj_Fade_White}) {
    effect->SetActive(false);
  }
  for (Object* clone : Obj_UnitDoppelganger) clone->SetActive(false);
  Img_HurtGround->color = Img_HitEffectGround->color = White(0);

  Script_BattleManager->End_Battle();
}

}  // namespace spelltide
