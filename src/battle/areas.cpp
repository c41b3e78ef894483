/*
 * Holds the fixed settings of the game's areas and looks them up by number. Each area names its
 * pace, its arrivals and one of six growth tables, some of which are shared. The tables differ by
 * small amounts, and the notes on them say where, so that a change to one can be weighed against
 * its neighbours. FindArea is the only way in from outside, and everything it points to is
 * constant.
 */
#include "battle/areas.h"

namespace spelltide {
namespace {

using Growth = std::array<StatGrowth, 8>;

// Shared by the first two areas, so a change here alters both. In this and the other tables the
// first two columns rise from row to row, while the third and fourth climb to the middle rows and
// fall again.
constexpr Growth kGentle = {{
    {0.3f, 0.2f, 0.5f, 0, 0.2f},
    {0.6f, 0.3f, 0.5f, 0.3f, 0.2f},
    {1.5f, 0.4f, 0.6f, 0.4f, 0.3f},
    {2, 0.6f, 0.8f, 0.5f, 0.3f},
    {3, 0.8f, 0.9f, 0.4f, 0.3f},
    {3.5f, 1, 0.6f, 0.3f, 0.3f},
    {4, 1.5f, 0.4f, 0.2f, 0.3f},
    {5, 2, 0.2f, 0.2f, 0.3f},
}};

// Against kGentle, the first column is 0.2 higher and the second 0.1 higher in each row. Beyond
// that only the last number of the second row differs, 0.3 in place of 0.2.
constexpr Growth kArid = {{
    {0.5f, 0.3f, 0.5f, 0, 0.2f},
    {0.8f, 0.4f, 0.5f, 0.3f, 0.3f},
    {1.7f, 0.5f, 0.6f, 0.4f, 0.3f},
    {2.2f, 0.7f, 0.8f, 0.5f, 0.3f},
    {3.2f, 0.9f, 0.9f, 0.4f, 0.3f},
    {3.7f, 1.1f, 0.6f, 0.3f, 0.3f},
    {4.2f, 1.6f, 0.4f, 0.2f, 0.3f},
    {5.2f, 2.1f, 0.2f, 0.2f, 0.3f},
}};

// The same as kArid but for one number, the third of the second row, which is 0.6 in place of 0.5.
// Two areas share this table.
constexpr Growth kStormy = {{
    {0.5f, 0.3f, 0.5f, 0, 0.2f},
    {0.8f, 0.4f, 0.6f, 0.3f, 0.3f},
    {1.7f, 0.5f, 0.6f, 0.4f, 0.3f},
    {2.2f, 0.7f, 0.8f, 0.5f, 0.3f},
    {3.2f, 0.9f, 0.9f, 0.4f, 0.3f},
    {3.7f, 1.1f, 0.6f, 0.3f, 0.3f},
    {4.2f, 1.6f, 0.4f, 0.2f, 0.3f},
    {5.2f, 2.1f, 0.2f, 0.2f, 0.3f},
}};

// The first column is 0.1 above kStormy throughout. The second is too, except in the fourth row,
// where both have 0.7.
constexpr Growth kTrying = {{
    {0.6f, 0.4f, 0.5f, 0, 0.2f},
    {0.9f, 0.5f, 0.6f, 0.3f, 0.3f},
    {1.8f, 0.6f, 0.7f, 0.4f, 0.3f},
    {2.3f, 0.7f, 0.8f, 0.5f, 0.4f},
    {3.3f, 1, 1, 0.4f, 0.3f},
    {3.8f, 1.2f, 0.7f, 0.3f, 0.3f},
    {4.3f, 1.7f, 0.4f, 0.2f, 0.3f},
    {5.3f, 2.2f, 0.2f, 0.2f, 0.3f},
}};

// Only the first column departs from kTrying: it starts 0.1 lower, is equal in the second row and
// runs 0.1 higher from the third row on.
constexpr Growth kKeen = {{
    {0.5f, 0.4f, 0.5f, 0, 0.2f},
    {0.9f, 0.5f, 0.6f, 0.3f, 0.3f},
    {1.9f, 0.6f, 0.7f, 0.4f, 0.3f},
    {2.4f, 0.7f, 0.8f, 0.5f, 0.4f},
    {3.4f, 1, 1, 0.4f, 0.3f},
    {3.9f, 1.2f, 0.7f, 0.3f, 0.3f},
    {4.4f, 1.7f, 0.4f, 0.2f, 0.3f},
    {5.4f, 2.2f, 0.2f, 0.2f, 0.3f},
}};

// The first two rows are those of kKeen. From the third row on the first column is 0.1 higher, and
// the second and third columns are raised in some of the middle rows. The fourth column is the
// same in all six tables.
constexpr Growth kMerciless = {{
    {0.5f, 0.4f, 0.5f, 0, 0.2f},
    {0.9f, 0.5f, 0.6f, 0.3f, 0.3f},
    {2, 0.6f, 0.7f, 0.4f, 0.3f},
    {2.5f, 0.8f, 1, 0.5f, 0.4f},
    {3.5f, 1.1f, 1, 0.4f, 0.3f},
    {4, 1.2f, 0.8f, 0.3f, 0.3f},
    {4.5f, 1.7f, 0.5f, 0.2f, 0.3f},
    {5.5f, 2.2f, 0.2f, 0.2f, 0.3f},
}};

// clang-format off
constexpr Area kAreas[] = {
    // Hollowmere Fields
    {.land_type = 0, .item_delay = 0.45f, .chest_delay = 13, .enemy_delay = 0.32f, .enemy_delay_step = 0.012f,
     .head_start = 0, .mites = 13,
     .arrivals = {{{12, 1, 30}, {13, 1, 5}, {14, 4, 10}, {15, 11, 50}, {16, 14, 10}, {17, 5, 20}, {18, 15, 12},
                   {20, 20}, {21, 25, 2}}},
     .void_zone_levels = {30, 50, 80, kNever, kNever}, .growth = kGentle},
    // The Howling Steppe
    {.land_type = 11, .item_delay = 0.45f, .chest_delay = 13, .enemy_delay = 0.29f, .enemy_delay_step = 0.012f,
     .head_start = 3, .mites = 13,
     .arrivals = {{{12, 1, 30}, {13, 1, 5}, {14, 4, 10}, {15, 6, 60}, {16, 14, 10}, {17, 1, 20}, {18, 8, 12},
                   {20, 20}, {21, 25, 2}}},
     .void_zone_levels = {30, 50, 80, kNever, kNever}, .growth = kGentle},
    // The Blind Waste
    {.land_type = 12, .item_delay = 0.7f, .chest_delay = 20, .enemy_delay = 0.32f, .enemy_delay_step = 0.012f,
     .head_start = 5, .kill_mana = -15, .haste = 0.2f, .point_bonus = 0, .mites = 10,
     .arrivals = {{{12, 1, 5}, {13, 1, 5}, {14, 3, 10}, {16, 12, 5}, {17, 2, 5}, {18, 3, 5}, {20, 15},
                   {22, 1, 30}}},
     .growth = kArid},
    // Thundercrag
    {.land_type = 13, .item_delay = 0.45f, .chest_delay = 13, .enemy_delay = 0.28f, .enemy_delay_step = 0.013f,
     .head_start = 8, .mites = 8,
     .arrivals = {{{12, 1, 10}, {13, 1, 5}, {14, 3, 20}, {16, 1, 20}, {17, 1, 20}, {18, 8, 20}, {25, 10, 20}}},
     .void_zone_levels = {20, 40, 80, kNever, kNever}, .growth = kStormy},
    // The Drowned Garden
    {.land_type = 14, .item_delay = 0.45f, .chest_delay = 13, .enemy_delay = 0.28f, .enemy_delay_step = 0.013f,
     .head_start = 10, .mites = 10,
     .arrivals = {{{12, 1, 20}, {13, 1, 5}, {14, 3, 10}, {15, 5, 8}, {16, 10, 8}, {17, 1, 10}, {18, 5, 10},
                   {21, 20, 2}, {23, 3, 5}}},
     .growth = kStormy},
    // The Crucible
    {.land_type = 15, .item_delay = 1, .chest_delay = 25, .enemy_delay = 0.18f, .enemy_delay_step = 0.0135f,
     .head_start = 10, .kill_mana = -50, .haste = 0.2f, .opening_picks = 20, .mites = 10,
     .arrivals = {{{12, 1, 5}, {13, 1, 5}, {14, 1, 10}, {15, 1, 10}, {16, 3, 12}, {17, 1, 10}, {18, 1, 10},
                   {21, 5, 3}, {25, 8, 15}}},
     .void_zone_levels = {3, 6, 9, kNever, kNever}, .growth = kTrying},
    // The Glass Archive
    {.land_type = 16, .item_delay = 0.55f, .chest_delay = 15, .enemy_delay = 0.27f, .enemy_delay_step = 0.0135f,
     .head_start = 10, .kill_mana = -7, .mites = 10,
     .arrivals = {{{12, 1, 5}, {13, 1, 5}, {14, 1, 5}, {17, 1, 10}, {18, 1, 10}, {21, 12, 5}, {24, 1, 20},
                   {26, 18, 1}}},
     .void_zone_levels = {20, 30, 50, 80, kNever}, .growth = kKeen},
    // The Sluice
    {.land_type = 17, .item_delay = 0.6f, .chest_delay = 18, .enemy_delay = 0.27f, .enemy_delay_step = 0.0135f,
     .head_start = 10, .kill_mana = -10, .mites = 10,
     .arrivals = {{{12, 1, 5}, {13, 1, 5}, {14, 3, 15}, {15, 5, 10}, {16, 7, 12}, {17, 1, 10}, {18, 3, 10},
                   {21, 12, 3}, {22, 3, 10}, {25, 12, 15}, {26, 18, 3}}},
     .void_zone_levels = {20, 30, 50, 80, kNever}, .growth = kMerciless},
};
// clang-format on

}  // namespace

// Ids count from 1 and follow the order of the table, so 1 gives the first entry and 8 the last,
// while 0, 9 or a negative id gives null. Inserting an area anywhere but at the end would renumber
// those after it. The signed size keeps the comparison with a signed id free of conversion. The
// pointer refers to static data and stays valid for the whole run.
const Area* FindArea(int id) { return id >= 1 && id <= std::ssize(kAreas) ? &kAreas[id - 1] : nullptr; }

}  // namespace spelltide
