// The damages and cooldowns that passing bonuses scale, each with its value as of the last rebuild.
#include "engine/numbers.h"
#include "player/stats.h"

namespace spelltide {
namespace {

// Refers to the statistics themselves, so writing through a pair changes them. A pair must not
// outlive the AllyStats that it was made from.
struct Scaled {
  float& applied;
  float& snapshot;
};

auto Damages(AllyStats& s) {
  // The three methods below walk this table, so a damage that is not listed gets neither a
  // snapshot nor a bonus.
  return std::to_array<Scaled>({
      {s.UnitApply_MagicBulletDamage, s.BUnitApply_MagicBulletDamage},
      {s.UnitApply_BombDamage, s.BUnitApply_BombDamage},
      {s.UnitApply_ThunderDamage, s.BUnitApply_ThunderDamage},
      {s.UnitApply_TsunamiDamage, s.BUnitApply_TsunamiDamage},
      {s.UnitApply_SpiritDamage, s.BUnitApply_SpiritDamage},
      {s.UnitApply_DetonateDeadDamage, s.BUnitApply_DetonateDeadDamage},
      {s.UnitApply_FlameZoneDamage, s.BUnitApply_FlameZoneDamage},
      {s.UnitApply_SatelliteDamage, s.BUnitApply_SatelliteDamage},
      {s.UnitApply_MeteorDamage, s.BUnitApply_MeteorDamage},
      {s.UnitApply_MeteorLandDamage, s.BUnitApply_MeteorLandDamage},
      {s.UnitApply_IceNovaDamage, s.BUnitApply_IceNovaDamage},
      {s.UnitApply_TornadoDamage, s.BUnitApply_TornadoDamage},
      {s.UnitApply_ElectricDamage, s.BUnitApply_ElectricDamage},
      {s.UnitApply_IncinerateDamage, s.BUnitApply_IncinerateDamage},
      {s.UnitApply_EnergyBulletDamage, s.BUnitApply_EnergyBulletDamage},
      {s.UnitApply_BlizzardDamage, s.BUnitApply_BlizzardDamage},
      {s.UnitApply_HeatBeamDamage, s.BUnitApply_HeatBeamDamage},
      {s.UnitApply_DestroyFieldDamage, s.BUnitApply_DestroyFieldDamage},
  });
}

// The ductility circle does not hasten itself, so its own cooldown is not here.
auto Cooldowns(AllyStats& s) {
  // Routines that copy a cooldown when they begin, as the ghost's does, feel a change here at
  // their next start.
  return std::to_array<Scaled>({
      {s.UnitApply_BombPSpeed, s.BUnitApply_BombPSpeed},
      {s.UnitApply_ThunderPSpeed, s.BUnitApply_ThunderPSpeed},
      {s.UnitApply_ShieldPSpeed, s.BUnitApply_ShieldPSpeed},
      {s.UnitApply_TsunamiPSpeed, s.BUnitApply_TsunamiPSpeed},
      {s.UnitApply_MeteorPSpeed, s.BUnitApply_MeteorPSpeed},
      {s.UnitApply_GhostPSpeed, s.BUnitApply_GhostPSpeed},
      {s.UnitApply_IceNovaPSpeed, s.BUnitApply_IceNovaPSpeed},
      {s.UnitApply_TornadoPSpeed, s.BUnitApply_TornadoPSpeed},
      {s.UnitApply_ElectricPSpeed, s.BUnitApply_ElectricPSpeed},
      {s.UnitApply_ArmageddonPSpeed, s.BUnitApply_ArmageddonPSpeed},
      {s.UnitApply_IncineratePSpeed, s.BUnitApply_IncineratePSpeed},
      {s.UnitApply_EnergyBulletPSpeed, s.BUnitApply_EnergyBulletPSpeed},
      {s.UnitApply_BlizzardPSpeed, s.BUnitApply_BlizzardPSpeed},
      {s.UnitApply_HeatBeamPSpeed, s.BUnitApply_HeatBeamPSpeed},
  });
}

}  // namespace

// To be called while the applied values are free of passing bonuses. Taken during one, the
// snapshot would make that bonus permanent until the next rebuild.
void AllyStats::TakeSnapshot() {
  for (const Scaled& damage : Damages(*this)) damage.snapshot = damage.applied;
  for (const Scaled& cooldown : Cooldowns(*this)) cooldown.snapshot = cooldown.applied;
}

// Works from the snapshot, so factors replace one another and do not pile up: with a snapshot of
// 40, a factor of 1.5 gives 60, and 1.2 after it gives 48, not 72.
void AllyStats::ScaleDamages(float factor) {
  for (const Scaled& damage : Damages(*this)) damage.applied = Round(factor * damage.snapshot);
}

// Not rounded, since cooldowns are seconds with fractions: 2.5 at a factor of 0.5 becomes 1.25.
void AllyStats::ScaleCooldowns(float factor) {
  for (const Scaled& cooldown : Cooldowns(*this)) cooldown.applied = cooldown.snapshot * factor;
}

}  // namespace spelltide
