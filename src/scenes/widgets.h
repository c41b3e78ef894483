// The pieces that every screen is built from, so that all of them look like one game. Positions are those of an
// element's centre, from its parent's centre, in canvas units with y up.
//
// An object that a component keeps in a field goes by that field's name ("Obj_ButtonAreaStart", "Text_Time").
#pragma once

#include <functional>
#include <string_view>

#include "database/assets.h"
#include "engine/text.h"
#include "engine/ui.h"
#include "scenes/assembly.h"

namespace spelltide {

namespace palette {
inline constexpr Color kInk = Color::Hex(0x070A10);
inline constexpr Color kParchment = Color::Hex(0xF2EAD6);  // plain text
inline constexpr Color kFaded = Color::Hex(0xA9A496);      // second-rank text
inline constexpr Color kBrass = Color::Hex(0xC9A961);
inline constexpr Color kGold = Color::Hex(0xFFD978);   // headings
inline constexpr Color kEmber = Color::Hex(0xFFAE5C);  // the one thing to press
inline constexpr Color kTide = Color::Hex(0x5EFFE4);
inline constexpr Color kMana = Color::Hex(0x4CC3FF);
inline constexpr Color kDanger = Color::Hex(0xFF6464);
}  // namespace palette

// An object that only holds others.
Object& AddGroup(Object& parent, std::string_view name, Vec2 at = {}, Vec2 size = {});
// One of the groups that a canvas is divided into, in front of those added before it.
Object& AddLayer(Scene& scene, std::string_view name);

// A stretched sprite, and one that keeps its shape. Neither blocks the pointer.
Image& AddImage(Object& parent, std::string_view name, const Sprite* sprite, Vec2 at, Vec2 size, Color color = {});
Image& AddPicture(Object& parent, std::string_view name, const Sprite* sprite, Vec2 at, Vec2 size, Color color = {});

// A flat colour over the whole screen. A cover blocks the pointer; an overlay does not.
Image& AddCover(Object& parent, std::string_view name, Color color);
Image& AddOverlay(Object& parent, std::string_view name, Color color);

// Hidden to begin with, and blocking all beneath: a screen that dims what it lies over, and one with its own backdrop.
Object& AddModal(Object& parent, std::string_view name, float dim = 0.82f);
Object& AddPage(Object& parent, std::string_view name);

// A framed box: a panel for dialogs, a card for entries.
Object& AddPanel(Object& parent, std::string_view name, Vec2 at, Vec2 size);
Object& AddCard(Object& parent, std::string_view name, Vec2 at, Vec2 size);
Image& AddDivider(Object& parent, Vec2 at, float width);

// One line that shrinks to fit, and a block of lines that wraps.
Text& AddLabel(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size,
               Color color = palette::kParchment, Align align = Align::Centre);
Text& AddParagraph(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size,
                   Color color = palette::kParchment, Align align = Align::Centre);

// A page's title, with a rule under it.
Text& AddHeading(Object& parent, std::string_view name, float y = 555);

enum class ButtonLook { Plain, Primary };

// A framed button. Its label is its first child.
Object& AddButton(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size,
                  std::function<void()> on_click, ButtonLook look = ButtonLook::Plain);
// The same, showing a row of the name table's battle information.
Object& AddBattleButton(Object& parent, std::string_view name, int label_row, Vec2 at, Vec2 size, int font_size,
                        std::function<void()> on_click, ButtonLook look = ButtonLook::Plain);
Text& LabelOf(const Object& button);
// Gives the label of a button the name of the field that keeps it.
Text& NameLabel(Object& button, std::string_view name);
// Makes the whole of a page a button, which waits to be made pressable.
void TurnOnTap(Object& page, std::function<void()> on_click);

// A bare icon that can be pressed, and the cross in a page's top right corner.
Object& AddIconButton(Object& parent, std::string_view name, std::string_view icon, Vec2 at, float size,
                      std::function<void()> on_click);
Object& AddCloseButton(Object& parent, std::string_view name, std::function<void()> on_click, Vec2 at = {300, 570});

// A bar in a trough, which is the returned image's parent. `name` is the bar's.
Image& AddBar(Object& parent, std::string_view name, Vec2 at, Vec2 size, Color color);

// A scroll area with a scroll bar. Its content starts as large as the area, with its pivot at the top.
ScrollArea& AddScrollArea(Object& parent, std::string_view name, std::string_view content_name, Vec2 at, Vec2 size);

}  // namespace spelltide
