// The kinds of enemy: their ids, and what of them is fixed by their art and so is not in the unit table.
#pragma once

#include "engine/geometry.h"

namespace spelltide {

// Rows of the unit table.
namespace unit_id {
inline constexpr int kMite = 11, kShade = 12, kCinderMonk = 13, kHusk = 14;
inline constexpr int kRavager = 15, kBroodmother = 16, kNightwing = 17, kPyreMoth = 18;
inline constexpr int kEnragedLook = 19, kVoid = 20;  // only their frames are used
inline constexpr int kBastion = 21, kScarab = 22, kGlassWisp = 24;
inline constexpr int kDrownroot = 23, kColossus = 25, kUnblinking = 26;  // the specials
// Kinds up to this one can detonate as corpses, and die of the mage's touch.
inline constexpr int kLastLesser = kHusk;
}  // namespace unit_id

// The unit table's special-effect codes.
enum class Trait {
  Bomber = 1,
  Rush = 2,
  Enrage = 3,
  NoDeathFrames = 5,
  SurvivesClears = 6,
  WoundedLook = 7,
  Steadfast = 10,  // hits neither stun, freeze nor kill it outright
  SpecialPool = 11,
};

// The range that an enemy's size ratio is drawn from.
struct SizeRange {
  float least = 0.9f, most = 1.1f;
};

struct EnemyLook {
  int id;
  Vec2 collider;
  int death_variants = 0;  // 0: whichever variant the object last showed
  float flash = 1;         // the grey of its hit flash; large bodies would dazzle in white
  Color color{};
  bool flies = false;  // its box lies one unit deeper, clear of the crowd
  float sprite_depth = 0;
  SizeRange size{};
  int cycle_frames = 4;  // 0 for kinds with an action routine of their own
  float cycle_hold = 0.08f;
  float mass = 1;
  bool rooted = false;
};

// Kinds without a look of their own get a plain one.
const EnemyLook& LookOf(int unit_id);

// Two kinds grow with each copy of them that has joined the spawn mix.
SizeRange PresentSizeRange(const EnemyLook& look);

}  // namespace spelltide
