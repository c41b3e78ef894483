// Readings of a row of the ability table that several screens share.
#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace spelltide {

std::string AbilityName(int id);
bool IsSpell(int id);

// The colour of the row's name, which the screens also use for its frame.
Color AbilityHue(int id);

// `text` between an opening tag such as "<color=#00FF00>" and its closing one.
std::string Tagged(std::string_view color_tag, std::string_view text);
// Effect line 1 to 5, in its colour.
std::string EffectLine(int id, int line);

// Taking a row that raises the maximum life heals by as much. The player's next rebuild pays this out.
void QueueHealForMaxLife(int id);

}  // namespace spelltide
