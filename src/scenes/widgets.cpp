/*
 * Builds interface elements in layers, each helper calling a simpler one and then changing what
 * differs. AddGroup makes the bare object, AddImage puts a sprite on it, and overlays, covers,
 * modals and pages follow from that; labels follow from paragraphs in the same way. The caller's
 * parent gets the new object as a child, and the returned reference is for further wiring. Click
 * handlers are moved down the chain to the Button that keeps them.
 */
#include "scenes/widgets.h"

#include "database/database.h"
#include "engine/scene.h"

namespace spelltide {
namespace {

// Taken off the button's size as a whole, not on each side: a button of 240 by 84 has a label of
// 214 by 74.
constexpr Vec2 kButtonPadding{26, 10};

}  // namespace

Object& AddGroup(Object& parent, std::string_view name, Vec2 at, Vec2 size) {
  Object& group = parent.NewChild(name, AtDepth(at, 0));
  group.size = size;
  return group;
}

Object& AddLayer(Scene& scene, std::string_view name) { return AddGroup(scene.canvas(), name, {}, kScreenSize); }

// Decoration must let the pointer through to whatever lies beneath. Panels, cards and framed
// buttons add their Image directly and so keep that component's own setting.
Image& AddImage(Object& parent, std::string_view name, const Sprite* sprite, Vec2 at, Vec2 size, Color color) {
  Image& image = AddGroup(parent, name, at, size).Add<Image>(sprite, color);
  image.blocks_pointer = false;
  return image;
}

Image& AddPicture(Object& parent, std::string_view name, const Sprite* sprite, Vec2 at, Vec2 size, Color color) {
  Image& picture = AddImage(parent, name, sprite, at, size, color);
  picture.fit = Image::Fit::Inside;
  return picture;
}

Image& AddOverlay(Object& parent, std::string_view name, Color color) {
  return AddImage(parent, name, UiSprite("White"), {}, kScreenSize, color);
}

Image& AddCover(Object& parent, std::string_view name, Color color) {
  Image& cover = AddOverlay(parent, name, color);
  cover.blocks_pointer = true;
  return cover;
}

// Callers get the object already hidden and must activate it to show it. The cover's image is on
// that same object, so dimming and blocking come and go with the contents.
Object& AddModal(Object& parent, std::string_view name, float dim) {
  return Hidden(AddCover(parent, name, palette::kInk.WithAlpha(dim))).object();
}

// Starts as a modal to get the hiding and blocking, then swaps the flat sprite for the backdrop.
// The colour must be replaced too, or the modal's translucent ink would tint the picture.
Object& AddPage(Object& parent, std::string_view name) {
  Object& page = AddModal(parent, name);
  page.Get<Image>()->sprite = UiSprite("Backdrop");
  page.Get<Image>()->color = White();
  return page;
}

Object& AddPanel(Object& parent, std::string_view name, Vec2 at, Vec2 size) {
  return AddGroup(parent, name, at, size).Add<Image>(UiSprite("Panel")).object();
}

Object& AddCard(Object& parent, std::string_view name, Vec2 at, Vec2 size) {
  return AddGroup(parent, name, at, size).Add<Image>(UiSprite("Card")).object();
}

Image& AddDivider(Object& parent, Vec2 at, float width) {
  return AddPicture(parent, "Divider", UiSprite("Divider"), at, {width, 40});
}

Text& AddParagraph(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size, Color color, Align align) {
  Text& text = AddGroup(parent, name, at, size).Add<Text>();
  text.font_size = font_size;
  text.color = color;
  text.horizontal = align;
  return text;
}

Text& AddLabel(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size, Color color, Align align) {
  Text& label = AddParagraph(parent, name, at, size, font_size, color, align);
  label.wraps = false;
  return label;
}

// The rule lies 48 below the title's centre, so the default height of 555 puts it at 507. Only the
// title is returned.
Text& AddHeading(Object& parent, std::string_view name, float y) {
  AddDivider(parent, {0, y - 48}, 420);
  return AddLabel(parent, name, {0, y}, {480, 72}, 54, palette::kGold);
}

Object& AddButton(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size,
                  std::function<void()> on_click, ButtonLook look) {
  const bool primary = look == ButtonLook::Primary;
  Object& button = AddGroup(parent, name, at, size);
  button.Add<Image>(UiSprite(primary ? "ButtonPrimary" : "Button"));
  button.Add<Button>(std::move(on_click));
  AddLabel(button, "Label", {}, size - kButtonPadding, font_size, primary ? palette::kEmber : palette::kParchment);
  return button;
}

// The caption is read once, while building, so unlike one kept by a component that refills it, it
// does not follow a later change of the table.
Object& AddBattleButton(Object& parent, std::string_view name, int label_row, Vec2 at, Vec2 size, int font_size,
                        std::function<void()> on_click, ButtonLook look) {
  Object& button = AddButton(parent, name, at, size, font_size, std::move(on_click), look);
  LabelOf(button).text = DB::Label(col::kBattleInformation, label_row);
  return button;
}

// The button must hold a Text, since the result is used without a check. One made by AddIconButton
// has only a picture and does not qualify.
Text& LabelOf(const Object& button) { return *button.Find<Text>(); }

Text& NameLabel(Object& button, std::string_view name) {
  Text& label = LabelOf(button);
  label.object().SetName(name);
  return label;
}

// Both flags start false. The page ignores taps until other code sets `interactable`.
void TurnOnTap(Object& page, std::function<void()> on_click) {
  Button& button = page.Add<Button>(std::move(on_click));
  button.interactable = button.shows_state = false;
}

// The pressable group is half as large again as the icon: a size of 56 gives a group of 84 by 84.
Object& AddIconButton(Object& parent, std::string_view name, std::string_view icon, Vec2 at, float size,
                      std::function<void()> on_click) {
  // A finger needs more room than the icon takes.
  Object& button = AddGroup(parent, name, at, Vec2{size, size} * 1.5f);
  button.Add<Button>(std::move(on_click));
  AddPicture(button, "Icon", UiSprite(icon), {}, {size, size}, palette::kParchment);
  return button;
}

Object& AddCloseButton(Object& parent, std::string_view name, std::function<void()> on_click, Vec2 at) {
  return AddIconButton(parent, name, "IconClose", at, 56, std::move(on_click));
}

Image& AddBar(Object& parent, std::string_view name, Vec2 at, Vec2 size, Color color) {
  Object& trough = AddImage(parent, "Trough", UiSprite("BarBack"), at, size).object();
  // A fifth of the height on thin bars, 4 at most. A bar 10 high gets a rim of 2 and a fill 6
  // high; one 30 high gets 4 and 22. Without this, a fixed rim would swallow a thin bar.
  const float rim = std::min(4.0f, size.y / 5);
  return AddImage(trough, name, UiSprite("BarFill"), {}, size - Vec2{2, 2} * rim, color);
}

ScrollArea& AddScrollArea(Object& parent, std::string_view name, std::string_view content_name, Vec2 at, Vec2 size) {
  Object& window = AddGroup(parent, name, at, size);
  ScrollArea& area = window.Add<ScrollArea>();
  area.content = &AddGroup(window, content_name, {0, size.y / 2}, size);
  // With the pivot on the top edge and the position half a window up, the content's top meets the
  // window's top, and content made taller grows downwards.
  area.content->pivot = {0.5f, 1};
  // Starts with no height, so nothing shows until it is given one. Its centre is 3 in from the
  // right edge and it is 4 wide, which leaves 1 unit free.
  area.thumb =
      &AddImage(window, "Thumb", UiSprite("White"), {size.x / 2 - 3, 0}, {4, 0}, palette::kBrass.WithAlpha(0.7f))
           .object();
  return area;
}

}  // namespace spelltide
