// The settings panel: a card for each setting, with its choices in a row.
#include "database/gpgs_manager.h"
#include "scenes/menu_screens.h"

namespace spelltide {
namespace {

constexpr Vec2 kCardSize{640, 166};
constexpr float kRowWidth = 600, kRowY = -30, kRowHeight = 68, kGap = 12;

struct Choice {
  std::string_view name;
  int label;  // its row of the name table
  std::function<void()> on_click;
  Text** field;
};

Object& AddSettingCard(Object& page, int place, Text*& caption) {
  Object& card = AddCard(page, "Setting", {0, 390 - 180.0f * place}, kCardSize);
  caption = &AddLabel(card, "Caption", {0, 44}, {560, 38}, 30, palette::kBrass);
  return card;
}

// Each choice is a single object: frame, text and button.
void AddChoices(Menu& menu, Object& card, std::initializer_list<Choice> choices) {
  const float pitch = (kRowWidth + kGap) / choices.size();
  float x = (pitch - kGap - kRowWidth) / 2;
  for (const Choice& choice : choices) {
    Text& text = AddLabel(card, choice.name, {x, kRowY}, {pitch - kGap, kRowHeight}, DB::IsKorean() ? 30 : 33);
    text.object().Add<Image>(UiSprite("Tab"));
    text.object().Add<Button>(choice.on_click);
    text.text = DB::Label(col::kOption, choice.label);  // On and Off stand in two rows, and a group holds each once
    menu.Array_TextLanguage_Option[choice.label] = *choice.field = &text;
    x += pitch;
  }
}

void BuildStickSettings(Menu& menu, Object& page) {
  TextGroup& labels = menu.Array_TextLanguage_Option;
  AddChoices(menu, AddSettingCard(page, 2, labels[6]),
             {{"Text_JoyStickSizeA", 12, Calls(menu, &Menu::Button_JoyStickSize, 1), &menu.Text_JoyStickSize[1]},
              {"Text_JoyStickSizeB", 13, Calls(menu, &Menu::Button_JoyStickSize, 2), &menu.Text_JoyStickSize[2]},
              {"Text_JoyStickSizeC", 14, Calls(menu, &Menu::Button_JoyStickSize, 3), &menu.Text_JoyStickSize[3]}});
  AddChoices(menu, AddSettingCard(page, 3, labels[7]),
             {{"Text_JoyStickFixON", 4, Calls(menu, &Menu::Button_JoyStickFixON), &menu.Text_JoyStickFixON},
              {"Text_JoyStickFixOFF", 5, Calls(menu, &Menu::Button_JoyStickFixOFF), &menu.Text_JoyStickFixOFF}});

  Object& card = AddSettingCard(page, 4, labels[8]);
  auto& places = menu.Text_JoyStickLocation;
  AddChoices(menu, card,
             {{"Text_JoyStickLocationA", 9, Calls(menu, &Menu::Button_JoyStickLocation, 1), &places[1]},
              {"Text_JoyStickLocationB", 10, Calls(menu, &Menu::Button_JoyStickLocation, 2), &places[2]},
              {"Text_JoyStickLocationC", 11, Calls(menu, &Menu::Button_JoyStickLocation, 3), &places[3]}});
  Object& veil = AddCover(card, "Obj_JoyStickFixLimitGround", palette::kInk.WithAlpha(0.45f)).object();
  veil.size = kCardSize - Vec2{10, 10};
  AddPicture(veil, "Lock", UiSprite("IconLock"), {280, 46}, {34, 34}, palette::kBrass);
  menu.Obj_JoyStickFixLimitGround = &veil;
}

void BuildCloudButtons(Menu& menu, Z_GPGSManager& saves, Object& page) {
  TextGroup& labels = menu.Array_TextLanguage_GoogleCloud;
  Object& card = AddSettingCard(page, 5, labels[1]);
  constexpr Vec2 kSize{(kRowWidth - kGap) / 2, kRowHeight};
  constexpr float kX = (kSize.x + kGap) / 2;
  saves.Obj_ButtonCloudSave_Option = &AddButton(card, "Obj_ButtonCloudSave_Option", {-kX, kRowY}, kSize, 32,
                                                Calls(saves, &Z_GPGSManager::Button_CloudSave_Option));
  saves.Obj_ButtonCloudLoad_Option = &AddButton(card, "Obj_ButtonCloudLoad_Option", {kX, kRowY}, kSize, 32,
                                                Calls(saves, &Z_GPGSManager::Button_CloudLoad_Option));
  labels[2] = &LabelOf(*saves.Obj_ButtonCloudSave_Option);
  labels[3] = &LabelOf(*saves.Obj_ButtonCloudLoad_Option);
}

}  // namespace

void BuildOptionPanel(const MenuScene& scene) {
  Menu& menu = *scene.menu;
  Object& page = AddPage(*scene.panels, "Obj_FieldOption");
  menu.Obj_FieldOption = &page;
  TextGroup& labels = menu.Array_TextLanguage_Option;
  labels[1] = &AddHeading(page, "Heading");
  menu.Obj_ButtonFieldOption_OUT =
      &AddCloseButton(page, "Obj_ButtonFieldOption_OUT", Calls(menu, &Menu::Button_Option_OUT));

  AddChoices(menu, AddSettingCard(page, 0, labels[2]),
             {{"Text_Language_Korea", 15, Calls(menu, &Menu::Button_Language_Korea), &menu.Text_Language_Korea},
              {"Text_Language_English", 16, Calls(menu, &Menu::Button_Language_English), &menu.Text_Language_English}});
  AddChoices(menu, AddSettingCard(page, 1, labels[3]),
             {{"Text_SoundON", 4, Calls(menu, &Menu::Button_SoundON), &menu.Text_SoundON},
              {"Text_SoundOFF", 5, Calls(menu, &Menu::Button_SoundOFF), &menu.Text_SoundOFF}});
  BuildStickSettings(menu, page);
  BuildCloudButtons(menu, *scene.saves, page);
}

}  // namespace spelltide
