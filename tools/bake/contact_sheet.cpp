/*
 * Draws sprites that are already baked into one labelled grid. SelectSprites reads their sizes and
 * crops from the sprite index, and WriteContactSheet finds a common cell size, paints grounds and
 * labels as one SVG, lays the PNG files over it and saves the sheet.
 */
#include "bake/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "bake/png_file.h"
#include "bake/sprite.h"

namespace bake {
namespace {

constexpr int kScreenWidth = 1600;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 6;
constexpr int kGap = 4;

// The size is that of the whole sprite; the crop is where the top left corner of its PNG lies
// within it.
struct Entry {
  std::string path;
  int width, height, crop_x, crop_y;
};

std::vector<Entry> SelectSprites(const fs::path& resources, std::string_view only) {
  std::vector<Entry> entries;
  std::istringstream index(ReadFile(resources / kSpriteIndex));
  for (std::string line; std::getline(index, line);) {
    Entry entry;
    std::istringstream(line) >> entry.path >> entry.width >> entry.height >> entry.crop_x >> entry.crop_y;
    // The index lists paths without an extension. It is added here so that the filter sees the
    // file's path.
    if ((entry.path + ".png").find(only) != std::string::npos) entries.push_back(entry);
  }
  // Frame 10 belongs after frame 9.
  std::ranges::sort(entries, [](auto& a, auto& b) { return strverscmp(a.path.c_str(), b.path.c_str()) < 0; });
  return entries;
}

// Keeps the end of a long name, where frames of one sprite differ. A cell 60 wide has room for the
// last ten letters.
std::string Label(const Entry& entry, int cell) {
  const std::string name = fs::path(entry.path).filename();
  return name.substr(name.size() - std::min<size_t>(name.size(), cell / kLetterWidth));
}

}  // namespace

void WriteContactSheet(const fs::path& resources, std::string_view only, const SheetStyle& style,
                       const fs::path& file) {
  const auto entries = SelectSprites(resources, only);
  if (entries.empty()) throw std::runtime_error(fmt::format("no sprite matches '{}'", only));
  const int count = entries.size();
  // A cell of 160 gives 1600 / 160 = 10 columns, but three sprites get no more than three.
  const int columns = std::clamp(style.columns ? style.columns : kScreenWidth / style.cell, 1, count);
  // A 320 by 200 sprite in a cell of 160 is drawn at 0.5 at most; a small one keeps the style's
  // scale.
  const auto scale_of = [&](const Entry& entry) {
    return std::min(style.scale, static_cast<double>(style.cell) / std::max(entry.width, entry.height));
  };
  int width = 0, height = 0;  // Of a cell: the largest sprite shown.
  for (const Entry& entry : entries) {
    // At least half a cell wide, so that a label keeps some room under narrow sprites.
    width = std::max<int>({width, style.cell / 2, static_cast<int>(entry.width * scale_of(entry))});
    height = std::max<int>(height, entry.height * scale_of(entry));
  }
  // These read width and height by reference, so they may be called only after the loop above has
  // settled both.
  const auto left = [&](int i) { return i % columns * (width + kGap); };
  const auto top = [&](int i) { return i / columns * (height + kLabelHeight); };

  Image sheet(columns * (width + kGap), top(count - 1) + height + kLabelHeight);
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans CJK KR" font-size="11">)"
                    R"(<rect width="100%" height="100%" fill="#202226"/>)";
  for (int i = 0; i < count; ++i) {
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", left(i), top(i), width, height,
                       style.ground);
    svg += fmt::format(R"(<text x="{}" y="{}" fill="#eee">{}</text>)", left(i), top(i) + height + 12,
                       Label(entries[i], width));
  }
  // The grounds must be painted before the sprites, or they would cover them.
  sheet.DrawSvg(svg + "</svg>");

  for (int i = 0; i < count; ++i) {
    const Entry& entry = entries[i];
    const double scale = scale_of(entry);
    // Centres the whole sprite rather than its cropped picture, so that frames cropped differently
    // stay aligned. A sprite 100 wide with crop_x 20, in a cell of 160 at scale 1, starts at 80 +
    // 20 - 50 = 50.
    const double x = left(i) + width / 2.0 + (entry.crop_x - entry.width / 2.0) * scale;
    const double y = top(i) + height / 2.0 + (entry.crop_y - entry.height / 2.0) * scale;
    sheet.Draw(Image(resources / (entry.path + ".png")), std::round(x), std::round(y), scale);
  }
  SavePng(sheet, file);
}

}  // namespace bake
