// What circles the mage: the satellites' formations, and the turning of the holders that they, the void tornadoes and
// the heat beams ride on.
#include "player/ally_unit.h"
#include "player/combinations.h"
#include "player/satellite.h"

namespace spelltide {
namespace {

// `seconds` is a statistic, read at each step.
Routine Turn(Object& holder, float degrees, const float& seconds) {
  for (float angle = 0;; angle = std::fmod(angle + degrees, 360.0f)) {
    holder.SetRotation(angle);
    co_await Wait(seconds);
  }
}

void SetHitBox(Object& satellite, float side) { satellite.Get<BoxCollider>()->size = {side, side, 4}; }

}  // namespace

void C_Battle_AllyUnit::ControlSatellites() {
  if (Owns(Combination::NuclearFusion)) return BecomeNuclearFusion();

  for (Object* satellite : Obj_UnitSatellite) satellite->SetScale(UnitApply_SatelliteSize);
  if (Owns(Combination::TwinRings)) {
    ApplyID_Satellite = satellite_form::kTwinRings;
    UnitApply_SatelliteDamage *= 2;
    for (Object* satellite : Obj_UnitSatellite) SetHitBox(*satellite, 0.15f);
    FormRing(1, 2.7f, &Self::Play_SatelliteMid_Rotation);
    FormRing(1 + kSatellitesInRing, 1.6f, &Self::Play_SatelliteMid_RotationBack);
  } else {
    FormRing(1, 2.25f, &Self::Play_SatelliteMid_Rotation);
  }
}

// The corners of a regular polygon, clockwise from the left; but four go left, right, bottom, top. A count that the
// ring has no room for changes nothing.
void C_Battle_AllyUnit::FormRing(int first, float radius, Spell rotation) {
  static constexpr int kSquare[] = {0, 2, 3, 1};
  if (UnitApply_SatelliteNum > kSatellitesInRing) return;
  const int count = static_cast<int>(UnitApply_SatelliteNum);
  if (count == 0) {
    Stop(rotation);
  } else if (!IsSatellite_P[first]) {
    Start(rotation);
  }
  for (int i = 0; i < kSatellitesInRing; ++i) {
    const int corner = count == 4 ? kSquare[i % 4] : i;
    if (i < count)
      Obj_UnitSatellite[first + i]->position = AtDepth(Direction(180 - 360.0f * corner / count) * radius, 0);
    ShowSatellite(first + i, i < count);
  }
}

void C_Battle_AllyUnit::ShowSatellite(int satellite, bool shown) {
  IsSatellite_P[satellite] = shown;
  Obj_UnitSatellite[satellite]->SetActive(shown);
}

// One satellite, the larger and the harder for each that went into it.
void C_Battle_AllyUnit::BecomeNuclearFusion() {
  const float mass = UnitApply_SatelliteNum * 1.25f;
  const float size = UnitApply_SatelliteSize * 0.2f * mass;
  ApplyID_Satellite = satellite_form::kSun;
  Satellite_AniDelay = 0.04f;
  UnitApply_SatelliteDamage = Round(UnitApply_SatelliteDamage * (1 + mass));
  UnitApply_SatelliteSpeed = AtLeast(Up(DB::AllyUnitVar_SatelliteSpeedRatioD * 0.7f), 0) * UnitBase_SatelliteSpeed *
                             ((100 - DB::AllyUnitVar_SatelliteSpeedRatioU * 0.7f) * 0.01f);

  Object& sun = *Obj_UnitSatellite[1];
  SetHitBox(sun, 1.5f);
  sun.SetScale(size);
  sun.position = {-2.55f - 0.35f * size, 0, 0};
  // Shown before its routine is started, which a hidden object would drop.
  for (int i = 1; i <= kSatellitesInRing; ++i) ShowSatellite(i, i == 1);
  if (Replace(IsNuclearFusion_P, &Self::Play_SatelliteMid_Rotation, &Self::Play_SatelliteMid_Rotation_NuclearFusion)) {
    sun.Get<C_Battle_AllyUnit_Satellite>()->Start_Satellite_AttackDelay();
  }
}

Routine C_Battle_AllyUnit::Play_SatelliteMid_Rotation() {
  return Turn(*Obj_UnitSatelliteMid, -2.88f, UnitApply_SatelliteSpeed);
}

Routine C_Battle_AllyUnit::Play_SatelliteMid_RotationBack() {
  return Turn(*Obj_UnitSatelliteMidBack, 2.88f, UnitApply_SatelliteSpeed);
}

Routine C_Battle_AllyUnit::Play_SatelliteMid_Rotation_NuclearFusion() {
  return Turn(*Obj_UnitSatelliteMid, -1.8f, UnitApply_SatelliteSpeed);
}

Routine C_Battle_AllyUnit::Play_VoidMid_Rotation() { return Turn(*Obj_UnitVoidMid, -2.2f, VoidRotationSpeed); }

Routine C_Battle_AllyUnit::Play_HeatBeamMid_Rotation() {
  for (;;) {
    for (float angle = 0; angle < 360; angle += UnitApply_HeatBeamSpeed_Angle) {
      Obj_UnitHeatBeamMid->SetRotation(angle);
      co_await Wait(UnitApply_HeatBeamSpeed);
    }
  }
}

}  // namespace spelltide
