// Small pieces of text that screens of every kind put together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spelltide {

// `text` between an opening tag such as "<color=#00FF00>" and its closing one.
std::string Tagged(std::string_view color_tag, std::string_view text);
// The same by a colour's six hexadecimal digits.
std::string Colored(std::string_view rgb, std::string_view text);

// Minutes and seconds, as a clock shows them ("01:23") and as a record does ("01 : 23").
std::string ClockText(std::int64_t seconds);
std::string RecordText(int seconds);

std::string AreaName(int area);

}  // namespace spelltide
