// The combined abilities, by their rows in the ability table.
#pragma once

#include "database/database.h"

namespace spelltide {

// Ties each combination to a row number, which Owns hands to DB::HasLearned. Entries without a
// number count on from the one above, so TwinRings is 67, and inserting or moving one shifts those
// after it up to the next written number.
enum class Combination {
  SpiritBarrage = 46,
  MeteorShower,
  Flare,
  Hailstorm,
  RippleNova = 50,
  PlasmaBall,
  GreatWave,
  ChainThunder,
  VoidTornado,
  Emp = 55,
  OrbitalStrike,
  Familiar,
  Constellation,
  Inferno,
  FireRing = 60,
  Doppelganger,
  ShockNova,
  NuclearFusion,
  FrostWave,
  Blaze = 65,
  TwinBeam,
  TwinRings,
  GreatBomb,
  DestroyField,
  GreatMeteor = 70,
  GreatThunder,
  ChainLightning,
  BallLightning,
  Pyroblast,
  Lava = 75,
  MagicBlade,
};

inline bool Owns(Combination combination) { return DB::HasLearned(static_cast<int>(combination)); }

}  // namespace spelltide
