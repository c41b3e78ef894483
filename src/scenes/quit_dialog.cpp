/*
 * Builds a modal with a question above two buttons and gives the owner pointers to its texts and
 * objects. The callers' functions move into the buttons, and no wording is set here.
 */
#include "scenes/quit_dialog.h"

#include "scenes/widgets.h"

namespace spelltide {

void AddQuitDialog(Object& parent, ExitDialog& owner, std::function<void()> on_stay, std::function<void()> on_quit) {
  TextGroup& labels = owner.Array_TextLanguage_Exit;
  Object& dialog = AddModal(parent, "Obj_CanvasGameExit");
  Object& panel = AddPanel(dialog, "Panel", {}, {580, 320});
  labels[1] = &AddParagraph(panel, "Question", {0, 62}, {500, 100}, DB::IsKorean() ? 30 : 28);
  AddDivider(panel, {0, 2}, 420);

  constexpr Vec2 kButtonSize{220, 76};
  // Ends at -122 + 110 = -12 while the other starts at 12, leaving 24 between them.
  Object& quit = AddButton(panel, "Obj_ButtonGameExit_ON", {-122, -74}, kButtonSize, 36, std::move(on_quit));
  Object& stay =
      AddButton(panel, "Obj_ButtonGameExit_OUT", {122, -74}, kButtonSize, 36, std::move(on_stay), ButtonLook::Primary);
  labels[2] = &LabelOf(quit);
  labels[3] = &LabelOf(stay);
  owner.Obj_CanvasGameExit = &dialog;
  owner.Obj_ButtonGameExit_OUT = &stay;
  owner.Obj_ButtonGameExit_ON = &quit;
}

}  // namespace spelltide
