// Readings of a row of the ability table that several screens share.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace spelltide {

// A mastered class shows the class's own portrait in this tint.
inline constexpr Color kMasteredClassTint = Color::Bytes(230, 190, 190);
// What says that it is mastered has this colour.
inline constexpr Color kMasteredColor = Color::Bytes(255, 175, 175);

std::string AbilityName(int id);
bool IsSpell(int id);

// The colour of the row's name, which the screens also use for its frame.
Color AbilityHue(int id);

// Effect line 1 to 5 in its colour: with the tag left open, so that a comma may follow in that colour, and closed.
std::string OpenEffectLine(int id, int line);
std::string EffectLine(int id, int line);

// Taking a row that raises the maximum life heals by as much. The player's next rebuild pays this out.
void QueueHealForMaxLife(int id);

}  // namespace spelltide
