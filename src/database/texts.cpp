/*
 * Builds short display strings: colour-tagged text, times in minutes and seconds, and area names
 * from a loaded table.
 */
#include "database/texts.h"

#include <fmt/format.h>

#include "database/database.h"

namespace spelltide {

std::string Tagged(std::string_view color_tag, std::string_view text) {
  return std::string(color_tag).append(text).append("</color>");
}

std::string Colored(std::string_view rgb, std::string_view text) {
  return Tagged("<color=#" + std::string(rgb) + ">", text);
}

// Minutes run on past an hour: 3725 seconds gives "62:05".
std::string ClockText(std::int64_t seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string RecordText(int seconds) { return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60); }

std::string AreaName(int area) { return DB::Dictionary_Explain.Text(area, col::kAreaName); }

}  // namespace spelltide
