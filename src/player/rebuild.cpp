// The rebuild: statistics, then the body, then which routines run.
#include "attacks/flame_zone.h"
#include "battle/areas.h"
#include "battle/battle_manager.h"
#include "engine/scene.h"
#include "player/ally_unit.h"
#include "player/combinations.h"
#include "player/shield.h"
#include "sound_controls/joystick.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

constexpr float kLifeBarDrop = 0.52f;  // world units below a mage of ordinary size

// Slots are 98 apart: the first three lie at 485, 387 and 289.
constexpr Vec3 CooldownSlot(int from_top) { return {-303, 485 - 98.0f * from_top, 0}; }

}  // namespace

// The order matters. The statistics come first because the steps after them read them, and the
// cooldown bars are arranged once the steps that show or hide them are done. It may be called
// again and again in a battle: the control steps compare what is owned with what already runs.
void C_Battle_AllyUnit::StartInformation() {
  ComputeFromModifiers();
  ShapeBody();
  WearLook();

  ControlSpells();
  ApplyCombinations();
  ControlFlameZone();
  ControlArmageddon();
  ControlGhost();
  ControlSpirits();
  ControlSatellites();
  ControlTimedBoons();
  ArrangeCooldownBars();

  // Taken after the satellites have settled, so that the doubled damage of the twin rings or the
  // sun's larger one is part of what bonuses scale.
  TakeSnapshot();
  // Raising the shield applies the damage bonus, which must not work from the last rebuild's snapshot.
  ControlShield();
  Unit_StatBuff();

  if (IsFirstInformation) {
    // The exchange empties the stored recovery, so that the next rebuild does not pay it again.
    Heal(std::exchange(Unit_HpRecovery, 0));
  } else {
    BeginLife();
  }
}

void C_Battle_AllyUnit::PlaySound(Sound category, int number) { Script_SoundManager->PlaySound(category, number); }

void C_Battle_AllyUnit::ShapeBody() {
  const float size = UnitApply_UnitSize;
  const bool passes = UnitApply_PassON == 1;
  BoxCollider_ObjUnit->SetEnabled(true);
  // Both minimums are reached at size 0.8: a smaller mage looks smaller but is no harder to hit.
  BoxCollider_ObjUnit->size = {Clamp(size * 0.21f, 0.168f, 99), Clamp(size * 0.5f, 0.4f, 99), 10};
  BoxCollider_ObjUnit->frozen = passes;
  ApplyUnitSpriteAlpha = passes ? 0.6f : 1;
  Motion_Unit->object().SetScale(size);
  Obj_Shield->SetScale(size);
  Transform_ObjItemObtainArea->SetScale(1 + UnitApply_ItemObtainArea * 0.01f);
  V_JoyStickController::UnitAlly_MoveSpeed = UnitApply_MoveSpeed;

  object().scene().orthographic_size = UnitApply_Vision;
  // A wider view spreads the sandstorm in proportion, so that its edge does not come into sight; a
  // narrower one leaves it at its own size.
  Obj_Vision01->SetScale(std::max(UnitApply_Vision / UnitBase_Vision, 1.0f));
  if (DB::Game_AreaID == area_id::kWaste) Obj_Vision01->SetActive(true);

  // The camera keeps him in the middle of the screen, so the bar only has to stay clear of his feet.
  const float pixels_per_unit = kScreenSize.y / 2 / AtLeast(UnitApply_Vision, 1);
  // The orthographic size is half the height of the view. If half the screen is 640 pixels and the
  // vision 5, a unit is 128 pixels, and at size 1 the bar hangs about 67 below the middle.
  Obj_UnitHpBar->position.y = -kLifeBarDrop * size * pixels_per_unit;
}

void C_Battle_AllyUnit::WearLook() {
  Motion_Unit->color = White(ApplyUnitSpriteAlpha);
  const int subject = DB::Game_ApplyExperimentID;
  // Without a valid subject he keeps the frames that he has.
  if (subject < 1 || subject > row::kSubjects) return;
  DB::Dictionary_ApplyUnitAllyMotion = DB::Dictionary_UnitAllyMotion[subject];
  // Emptied first, or each rebuild would add the death frames once more.
  death_frames_ = {};
  for (const auto& frame : DB::SpriteDict_UnitMotion_Death) death_frames_.Add(frame[subject][1]);
}

// Runs on the first rebuild only, so the routines started here are not doubled by later ones.
void C_Battle_AllyUnit::BeginLife() {
  IsFirstInformation = true;
  Unit_IsLive = true;
  // A battle resumed from an autosave keeps the life that it was saved with.
  if (!DB::Game_IsLoadAutoSave) Unit_Hp = Clamp(UnitApply_HpMax, 0, 999999);
  // An opening choice may stop time before the stick has shown a frame.
  Motion_Unit->sprite = DB::Dictionary_ApplyUnitAllyMotion[0][1];
  Obj_UnitHpBar->SetActive(true);
  List_EGUnit_Distance.reserve(C_Battle_Manager::List_Transform_ObjEGUnit.size());
  Unit_StatBar();

  Start(&Self::Play_Regen);
  Start(&Self::Play_HurtGround);
  if (DB::AllyUnitVar_TimeRecovery > 0) Start(&Self::Play_TimeRecovery);
}

// Starts the routine when `owned` has become 1 and stops it when that has become 0. Tells whether it did either.
bool C_Battle_AllyUnit::KeepRunning(float owned, bool& running, Spell routine) {
  // Compares with the one value that would be a change: 1 while stopped, 0 while running. Anything
  // else, such as 2, leaves the routine as it is.
  if (owned != (running ? 0 : 1)) return false;
  running = !running;
  running ? Start(routine) : Stop(routine);
  return true;
}

// A spell that is kept through a rebuild is not restarted, so the wait that it is in goes on.
void C_Battle_AllyUnit::ControlSpells() {
  KeepRunning(UnitApply_MagicBullet_P, IsMagicBullet_P, &Self::Unit_DistanceAttack);
  KeepRunning(UnitApply_Bomb_P, IsBomb_P, &Self::Play_Bomb);
  KeepRunning(UnitApply_Thunder_P, IsThunderA_P, &Self::Play_ThunderA);
  KeepRunning(UnitApply_Electric_P, IsElectric_P, &Self::Play_Electric);
  KeepRunning(UnitApply_IceNova_P, IsIceNova_P, &Self::Play_IceNova);
  KeepRunning(UnitApply_Tornado_P, IsTornado_P, &Self::Play_Tornado);
  KeepRunning(UnitApply_Tsunami_P, IsTsunami_P, &Self::Play_Tsunami);
  KeepRunning(UnitApply_Meteor_P, IsMeteor_P, &Self::Play_Meteor);
  KeepRunning(UnitApply_Incinerate_P, IsIncinerate_P, &Self::Play_Incinerate);
  KeepRunning(UnitApply_EnergyBullet_P, IsEnergyBullet_P, &Self::Play_EnergyBullet);
  KeepRunning(UnitApply_Blizzard_P, IsBlizzard_P, &Self::Play_Blizzard);
  if (KeepRunning(UnitApply_HeatBeam_P, IsHeatBeam_P, &Self::Play_HeatBeam)) {
    // The flag already has its new value here, so the holder starts to turn with the beams and
    // stops with them.
    IsHeatBeam_P ? Start(&Self::Play_HeatBeamMid_Rotation) : Stop(&Self::Play_HeatBeamMid_Rotation);
  }
  // Losing the circle while it is shown would leave it on the ground. On a gain this hides
  // nothing, since the routine begins with a wait.
  if (KeepRunning(UnitApply_DuctilityCircle_P, IsDuctilityCircle_P, &Self::Play_DuctilityCircle)) HideDuctilityCircle();
}

// The flame zone, Armageddon and the ghost keep their flags when they are lost: each comes only once a battle.
void C_Battle_AllyUnit::ControlFlameZone() {
  if (UnitApply_FlameZone_P == 0) Obj_FlameZone->SetActive(false);
  if (UnitApply_FlameZone_P != 1) return;

  using Zone = C_Battle_AllyFlameZone;
  // Handed over at each rebuild, also to a zone that already burns; the blocks that start it run
  // once.
  Zone::FlameZone_Attack = UnitApply_FlameZoneDamage;
  Zone::FlameZone_ADelay = UnitApply_FlameZoneADelay;
  Zone::FlameZone_DeathAttackRan = UnitApply_DeathAttackRan;
  Zone::FlameZone_AniDelay = 0.09f;
  if (!std::exchange(IsFlameZone_P, true)) {
    ApplyID_FlameZoneSound = 2;
    Obj_FlameZone->SetActive(true);
    Script_FlameZone->Start_FlameZone();
  }
  if (Owns(Combination::FireRing)) {
    // The ring multiplies the zone's own area: 2 becomes 2.8.
    Obj_FlameZone->SetScale(UnitApply_FlameZoneArea * 1.4f);
    ApplyID_FlameZone = 2;
    ApplyID_FlameZoneSound = 24;
    if (!std::exchange(IsFireRing_P, true)) Script_FlameZone->Start_FireRing();
  } else {
    Obj_FlameZone->SetScale(UnitApply_FlameZoneArea);
  }
}

// The flag stays set after a loss, so the first branch cannot run twice, while the second repeats
// harmlessly at later rebuilds.
void C_Battle_AllyUnit::ControlArmageddon() {
  if (UnitApply_Armageddon_P == 1 && !IsArmageddon_P) {
    IsArmageddon_P = true;
    Obj_CooltimeBar_Armageddon->SetActive(true);
    Script_BattleManager->ArmageddonAttack();
  } else if (UnitApply_Armageddon_P == 0 && IsArmageddon_P) {
    Obj_CooltimeBar_Armageddon->SetActive(false);
    Script_BattleManager->ArmageddonAttack_Stop();
  }
}

void C_Battle_AllyUnit::ControlGhost() {
  if (UnitApply_Ghost_P == 1 && !IsGhost_P) {
    IsGhost_P = true;
    Obj_CooltimeBar_Ghost->SetActive(true);
    Start(&Self::Play_Ghost);
  } else if (UnitApply_Ghost_P == 0 && IsGhost_P) {
    Obj_CooltimeBar_Ghost->SetActive(false);
    // Only the cooldown is stopped. An effect under way runs to its end, because that is where the
    // body's depth, colour and speed are put back.
    Stop(&Self::Play_Ghost);
  }
}

void C_Battle_AllyUnit::ControlShield() {
  const bool changed = KeepRunning(UnitApply_Shield_P, IsShield_P, &Self::Play_Shield);
  if (IsShield_P) {
    // Also needed when nothing was gained or lost, since the rebuild may have changed the
    // capacity.
    Script_Shield->Change_ShieldMax();
    if (C_Battle_AllyUnit_Shield::ShieldNum >= 1) ApplyShieldHpRegenPlus = ApplyShieldHpRegenNum;
  } else if (changed) {
    // Stopping the routine ends the recharge but leaves the barrier standing, so it is taken down
    // here.
    Script_Shield->Lower();
  }
}

void C_Battle_AllyUnit::ControlTimedBoons() {
  if (KeepRunning(DB::AllyUnitVar_EnemyDeathTimeON, IsEnemyDeathTime_P, &Self::Play_EnemyDeathTime)) {
    // The routine may have been stopped in the tenth of a second in which the ground is shown.
    Obj_EnemyDeathTimeGround_Destroy->SetActive(false);
  }
  // The comparison gives 1 or 0, just the two values that KeepRunning acts on.
  KeepRunning(ApplyPandoraCoolTime > 0, IsPandora_P, &Self::Play_Pandora);
  KeepRunning(ApplySpringCoolTime > 0, IsSpring_P, &Self::Play_Spring);
  Obj_CooltimeBar_Spring->SetActive(IsSpring_P);
}

// A column with no gaps. The divine bar comes and goes, so it has the place below the others.
void C_Battle_AllyUnit::ArrangeCooldownBars() {
  // With the ghost and the spring shown, they take slots 0 and 1 and the divine bar gets slot 2.
  Unit_CoolTimeNum = 0;
  for (Object* bar : {Obj_CooltimeBar_Armageddon, Obj_CooltimeBar_Ghost, Obj_CooltimeBar_Spring}) {
    if (bar->active()) bar->position = CooldownSlot(Unit_CoolTimeNum++);
  }
  Obj_CooltimeBar_Divine->position = CooldownSlot(Unit_CoolTimeNum);
}

}  // namespace spelltide
