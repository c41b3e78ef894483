/*
 * Works out the height that a column of sheets needs, shifts content and field by half of the
 * hidden part so that the top shows, and lays the copies downwards from there.
 */
#include "abilities/sheet_column.h"

#include "engine/numbers.h"

namespace spelltide {
namespace {

constexpr float kFirstSheetY = 315, kSheetPitch = 225;
constexpr float kScale = 0.95f;  // leaves room for the scroll bar
constexpr float kScaledPitch = 213.75f, kMargin = 37;

}  // namespace

void FillSheetColumn(Object& content, Object& field, const Template& sheet, const std::vector<int>& names) {
  for (Object* old : field.children()) old->Destroy();

  const float height = kMargin + kScaledPitch * static_cast<float>(names.size());
  // Five names need 37 + 5 * 213.75 = 1105.75, so about 256 are hidden: content moves down 128 and
  // field up 128. Up to three names fit, and nothing moves.
  const int half_hidden = RoundToInt(AtLeast(height - kSheetColumnHeight, 0)) / 2;
  content.pivot = {0.5f, 0.5f};
  content.size.y = Round(AtLeast(height, kSheetColumnHeight));
  content.position = {0, static_cast<float>(-half_hidden), 0};
  field.position = {0, static_cast<float>(half_hidden), 0};
  field.SetScale(kScale);

  for (float y = kFirstSheetY; const int name : names) {
    Object& copy = field.Instantiate(sheet, {0, y, 0});
    copy.SetName(name);
    copy.SetActive(true);
    y -= kSheetPitch;
  }
}

}  // namespace spelltide
