// A scrolling column of ability sheets, as the learned-ability view and the collection book show them.
#pragma once

#include <vector>

#include "engine/object.h"

namespace spelltide {

inline constexpr float kSheetColumnHeight = 850;  // of the window that it scrolls behind

// Replaces the children of `field` by a copy of `sheet` for each of `names`, sizes `content`, the scroll content that
// holds `field`, to fit them, and scrolls to the top.
void FillSheetColumn(Object& content, Object& field, const Template& sheet, const std::vector<int>& names);

}  // namespace spelltide
