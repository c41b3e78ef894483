/*
 * Holds the fixed table of looks and answers two questions about it: which look belongs to a unit
 * id, and what size range applies at this moment. The table is constant; growth with the spawn mix
 * is worked out on a copy at each call, from counters in the battle manager. An enemy's setup asks
 * for the look first and passes it back for the range.
 */
#include "enemies/kinds.h"

#include "battle/battle_manager.h"

namespace spelltide {
namespace {

// Kinds outside the roster, and the void whose frames serve the hazards, stand without cycling any frames.
constexpr EnemyLook kPlainLook = {.id = 0, .collider = {0.5f, 0.5f}, .cycle_frames = 0};

// The giants are heavy rather than immovable: they plough through the crowd, yet give a little when the mage is pinned.
constexpr EnemyLook kLooks[] = {
    {.id = unit_id::kMite, .collider = {0.23f, 0.23f}, .death_variants = 3},
    {.id = unit_id::kShade, .collider = {0.44f, 0.55f}, .death_variants = 4, .cycle_frames = 6},
    {.id = unit_id::kCinderMonk, .collider = {0.44f, 0.55f}, .death_variants = 4, .cycle_frames = 6},
    {.id = unit_id::kHusk, .collider = {0.6f, 0.8f}, .death_variants = 4, .cycle_frames = 6},
    {.id = unit_id::kRavager, .collider = {0.77f, 0.77f}},
    {.id = unit_id::kBroodmother, .collider = {0.83f, 0.83f}, .death_variants = 1, .flash = 0.15f},
    {.id = unit_id::kNightwing, .collider = {0.33f, 0.44f}, .flies = true},
    {.id = unit_id::kPyreMoth, .collider = {0.45f, 0.45f}, .flies = true},
    {.id = unit_id::kEnragedLook, .collider = kPlainLook.collider},
    {.id = unit_id::kBastion, .collider = {1.15f, 1.15f}},
    {.id = unit_id::kScarab, .collider = {0.66f, 0.77f}},
    {.id = unit_id::kGlassWisp, .collider = {1.2f, 1.2f}, .color = {0, 1, 1}, .size = {0.9f, 1}},
    {.id = unit_id::kDrownroot,
     .collider = {1.25f, 1.25f},
     .death_variants = 1,
     .flash = 0.15f,
     .color = White(0),
     .sprite_depth = 51,
     .cycle_frames = 0,
     .rooted = true},
    {.id = unit_id::kColossus,
     .collider = {2.45f, 2.45f},
     .death_variants = 1,
     .flash = 0.1f,
     .sprite_depth = -2,
     .size = {0.85f, 1.5f},
     .cycle_hold = 0.12f,
     .mass = 40},
    {.id = unit_id::kUnblinking,
     .collider = {2, 2},
     .color = White(0),
     .sprite_depth = 52.001f,
     .size = {2.5f, 2.555f},
     .cycle_frames = 0,
     .mass = 80},
};

}  // namespace

// The reference points into static data, so callers may keep it for as long as they like.
const EnemyLook& LookOf(int unit_id) {
  const auto* found = std::ranges::find(kLooks, unit_id, &EnemyLook::id);
  return found == std::end(kLooks) ? kPlainLook : *found;
}

// Only the upper end moves, so small ones still turn up among the larger. Four Scarabs in the mix
// give 0.9 to 1.3, and from twenty on the top stays at 2.1. The Glass Wisp's growth stops at the
// fourteenth, with a top of 1.66.
SizeRange PresentSizeRange(const EnemyLook& look) {
  SizeRange range = look.size;
  if (look.id == unit_id::kScarab) range.most += Clamp(0.05f * C_Battle_Manager::UnitEnemy22Num, 0, 1);
  if (look.id == unit_id::kGlassWisp) range.most += Clamp(0.05f * C_Battle_Manager::UnitEnemy24Num, 0, 0.66f);
  return range;
}

}  // namespace spelltide
