// The title screen, and what lies over every panel: the fade, the intro and the quit dialog.
#include "scenes/menu_screens.h"

#include "scenes/quit_dialog.h"

namespace spelltide {
namespace {

void BuildTitleButtons(Menu& menu, Object& layer) {
  // The English rows are not quite centred on their parent.
  Object& rows = AddGroup(layer, "Buttons", {DB::IsKorean() ? 0.0f : -5.0f, -36});
  const auto add = [&](std::string_view name, int label, Vec2 at, Vec2 size, int font_size, void (Menu::*handler)(),
                       ButtonLook look = ButtonLook::Plain) {
    Object& button = AddButton(rows, name, at, size, font_size, Calls(menu, handler), look);
    LabelOf(button).object().size.x = size.x - 18;
    menu.Array_TextLanguage_MainMenu[label] = &LabelOf(button);
    return &button;
  };

  menu.Obj_ButtonFieldClass_IN =
      add("Obj_ButtonFieldClass_IN", 1, {0, -385}, {280, 112}, 58, &Menu::ButtonClick_StartGame, ButtonLook::Primary);
  constexpr Vec2 kWide{176, 78}, kSmall{124, 68};
  menu.Obj_ButtonFieldResearch_IN =
      add("Obj_ButtonFieldResearch_IN", 2, {-242, -385}, kWide, 36, &Menu::Button_Research_IN);
  menu.Obj_ButtonFieldExperiment_IN =
      add("Obj_ButtonFieldExperiment_IN", 3, {242, -385}, kWide, 36, &Menu::Button_FieldExperiment_IN);
  menu.Obj_ButtonGameExit_IN = add("Obj_ButtonGameExit_IN", 4, {-268, -498}, kSmall, 30, &Menu::Button_GameExit_IN);
  menu.Obj_ButtonFieldOption_IN = add("Obj_ButtonFieldOption_IN", 5, {-134, -498}, kSmall, 30, &Menu::Button_Option_IN);
  menu.Obj_ButtonBook_IN = add("Obj_ButtonBook_IN", 6, {0, -498}, kSmall, 30, &Menu::Button_Book_IN);
  menu.Obj_ButtonFieldJournal_IN =
      add("Obj_ButtonFieldJournal_IN", 7, {134, -498}, kSmall, 30, &Menu::Button_FieldJournal_IN);
  menu.Obj_ButtonFieldRank_IN = add("Obj_ButtonFieldRank_IN", 8, {268, -498}, kSmall, 30, &Menu::Button_FieldRank_IN);
}

void BuildTitle(Menu& menu, Object& layer) {
  AddImage(layer, "Backdrop", UiSprite("Backdrop"), {}, kScreenSize);
  menu.Img_TitleBack = &AddPicture(layer, "Img_TitleBack", UiSprite("Sigil"), {0, 50}, {660, 660});
  menu.Img_TitleFront = &AddImage(layer, "Img_TitleFront", nullptr, {}, kScreenSize);
  AddPicture(layer, "Logo", UiSprite("Logo"), {0, 460}, {640, 200});
  menu.Text_Point = &AddBalance(layer, "Text_Point", {235, 598}, Align::End);
  BuildTitleButtons(menu, layer);
}

void BuildIntro(Menu& menu, Object& layer) {
  Object& intro = Hidden(AddGroup(layer, "Obj_ButtonIntro", {}, kScreenSize));
  TurnOnTap(intro, Calls(menu, &Menu::ButtonClick_Intro));
  menu.Obj_ButtonIntro = &intro;

  menu.Obj_FadeIntro_Back = &Hidden(AddOverlay(intro, "Obj_FadeIntro_Back", Black())).object();
  menu.Img_Intro = &AddImage(intro, "Img_Intro", nullptr, {}, kScreenSize, White(0));
}

void BuildCovers(Menu& menu, Object& layer) {
  menu.Img_Fade = &AddCover(layer, "Obj_Fade", Black());
  menu.Obj_Fade = &menu.Img_Fade->object();
  BuildIntro(menu, layer);
  menu.Obj_LimitGround = &AddModal(layer, "Obj_LimitGround", 0.6f);

  AddQuitDialog(layer, menu, Calls(menu, &Menu::Button_GameExit_OUT), Calls(menu, &Menu::Button_GameExit_ON));
}

}  // namespace

Text& AddBalance(Object& parent, std::string_view name, Vec2 at, Align align) {
  return AddLabel(parent, name, at, {200, 40}, 32, palette::kTide, align);
}

Object& AddTab(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size,
               std::function<void()> on_click) {
  Object& tab = AddButton(parent, name, at, size, font_size, std::move(on_click));
  tab.Get<Image>()->sprite = UiSprite("Tab");
  return tab;
}

Object& AddAnchor(Object& parent, Vec2 seen, Vec2 local) { return AddGroup(parent, "Anchor", seen - local); }

void BuildMenuScreens(const MenuScene& scene) {
  Menu& menu = *scene.menu;
  menu.Script_SoundManager = scene.sound;
  menu.Script_GPGSManager = scene.saves;
  menu.Script_AbilityManager = scene.abilities;
  menu.Script_ArtifactShow = scene.artifact_show;

  BuildTitle(menu, *scene.title);
  BuildResearchPanel(menu, *scene.panels);
  BuildExperimentPanel(menu, *scene.panels);
  BuildJournalPanel(menu, *scene.panels);
  BuildBookPanel(scene);
  BuildOptionPanel(scene);
  BuildRankPanel(scene);
  // Last, because the menu may open with all three up.
  BuildClassPanel(menu, *scene.panels);
  BuildAreaPanel(menu, *scene.panels);
  BuildAutoSavePanel(menu, *scene.panels);
  BuildCovers(menu, *scene.covers);
}

}  // namespace spelltide
