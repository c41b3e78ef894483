// The panels on the way to a battle: class, area, the special area's fee, and the autosaved battle.
#include "database/texts.h"
#include "menu/display.h"
#include "menu/entries.h"
#include "scenes/menu_screens.h"

namespace spelltide {
namespace {

void BuildClassSheet(Menu& menu, Object& sheet) {
  sheet.size = {224, 238};
  sheet.SetScale(V_Select_Class::kRestingScale);
  V_Select_Class& select = sheet.Add<V_Select_Class>(menu);
  sheet.Add<Button>(Calls(select, &V_Select_Class::Button_SelectClass));

  // Drawn at full size again, so that frames and letters stay sharp.
  Object& face = AddGroup(sheet, "Face");
  face.SetScale(1 / V_Select_Class::kRestingScale);
  const Vec2 size = sheet.size * V_Select_Class::kRestingScale;
  AddImage(face, "Slot", UiSprite("Slot"), {}, size);
  select.Img_Portrait = &AddPicture(face, "Portrait", nullptr, {0, 13}, {100, 100});
  select.Obj_Lock =
      &AddImage(face, "Lock", UiSprite("White"), {}, size - Vec2{8, 8}, palette::kInk.WithAlpha(0.55f)).object();
  AddPicture(*select.Obj_Lock, "Icon", UiSprite("IconLock"), {40, 44}, {28, 28}, palette::kParchment);
  select.Text_Name = &AddLabel(face, "Name", {0, -47}, {110, 24}, DB::IsKorean() ? 17 : 19);
  select.Obj_Selected = &AddImage(face, "Selected", UiSprite("Frame"), {}, size, palette::kGold).object();
}

void BuildAreaView(Menu& menu, Object& page) {
  constexpr Vec2 kAt{0, 290}, kSize{632, 395};
  menu.Img_AreaPortrait = &AddImage(page, "Img_AreaPortrait", nullptr, kAt, kSize);
  AddImage(page, "Frame", UiSprite("Frame"), kAt, kSize + Vec2{8, 8}, palette::kBrass);

  menu.Text_AreaName = &AddLabel(page, "Text_AreaName", {0, 40}, {440, 56}, 44, palette::kGold);
  menu.Obj_ButtonAreaMoveL =
      &AddIconButton(page, "Obj_ButtonAreaMoveL", "IconArrow", {-268, 22}, 64, Calls(menu, &Menu::Button_AreaMoveL));
  menu.Obj_ButtonAreaMoveL->child(0).scale.x = -1;
  menu.Obj_ButtonAreaMoveR =
      &AddIconButton(page, "Obj_ButtonAreaMoveR", "IconArrow", {268, 22}, 64, Calls(menu, &Menu::Button_AreaMoveR));

  menu.Array_TextLanguage_Area[6] = &AddLabel(page, "RecordCaption", {0, -12}, {300, 30}, 23, palette::kFaded);
  menu.Obj_AreaBestScore = &AddGroup(page, "Obj_AreaBestScore", {0, -48});
  menu.Text_AreaBestScore = &AddLabel(*menu.Obj_AreaBestScore, "Text_AreaBestScore", {}, {420, 44}, 38, palette::kTide);
}

void BuildAreaGoals(Menu& menu, Object& page) {
  Object& goals = AddGroup(page, "Goals", {0, -94});
  constexpr float kLength = 230;
  constexpr Vec2 kBar{kLength - 8, 18};
  menu.Img_AreaProgressBar_A = &AddBar(goals, "Img_AreaProgressBar_A", {-kLength / 2, 0}, kBar, palette::kTide);
  menu.Img_AreaProgressBar_B = &AddBar(goals, "Img_AreaProgressBar_B", {kLength / 2, 0}, kBar, palette::kGold);
  AddPicture(goals, "Clock", UiSprite("IconClock"), {-kLength - 38, -12}, {36, 36}, palette::kFaded);
  for (int mark = 1; mark <= 3; ++mark) {
    const Vec2 at{kLength * (mark - 2), -28};
    menu.Text_AreaProgressBar[mark] =
        &AddLabel(goals, "Text_AreaProgressBar0" + std::to_string(mark), at, {60, 30}, 25);
  }
}

void BuildSpecialSheet(Menu& menu, Object& layer) {
  Object& modal = AddModal(layer, "Obj_FieldAreaSpecialSheet");
  menu.Obj_FieldAreaSpecialSheet = &modal;
  Object& panel = AddPanel(modal, "Panel", {}, {620, 560});
  AddHeading(panel, "Name", 205).text = AreaName(Menu::kSpecialArea);
  menu.Obj_ButtonFieldAreaSpecialSheet_OUT = &AddCloseButton(
      modal, "Obj_ButtonFieldAreaSpecialSheet_OUT", Calls(menu, &Menu::Button_AreaSpecialSheet_OUT), {280, 325});

  constexpr Vec2 kExplainAt{0, -414}, kStartAt{0, -445};
  menu.Text_AreaSpecialSheet_Explain =
      &AddParagraph(AddAnchor(panel, {0, 95}, kExplainAt), "Text_AreaSpecialSheet_Explain", kExplainAt, {540, 80}, 28);
  menu.Text_AreaSpecialSheet_Cost = &AddLabel(panel, "Text_AreaSpecialSheet_Cost", {0, 5}, {400, 72}, 62);
  menu.Text_AreaSpecialSheet_Cost->text = menu::PointsText(Menu::kSpecialAreaFee);

  Object& start = AddGroup(panel, "Obj_ButtonFieldAreaSpecialSheet_Start", {0, -110}, {400, 92});
  start.Add<Image>(UiSprite("Button"));
  start.Add<Button>(Calls(menu, &Menu::Button_AreaSpecialSheet_Start)).dims_text = false;
  menu.Obj_ButtonFieldAreaSpecialSheet_Start = &start;
  menu.Text_AreaSpecialSheet_Start =
      &AddLabel(AddAnchor(start, {}, kStartAt), "Text_AreaSpecialSheet_Start", kStartAt, {370, 60}, 42);
  menu.Text_Point_AreaSpecialSheet = &AddBalance(panel, "Text_Point_AreaSpecialSheet", {0, -210});

  menu.Array_TextLanguage_Area[3] = menu.Text_AreaSpecialSheet_Explain;
  menu.Array_TextLanguage_Area[4] = menu.Text_AreaSpecialSheet_Start;
}

}  // namespace

void BuildClassPanel(Menu& menu, Object& layer) {
  Object& page = AddPage(layer, "Obj_FieldClass");
  menu.Obj_FieldClass = &page;
  menu.Obj_ClassSheet = [&menu](Object& sheet) { BuildClassSheet(menu, sheet); };
  menu.Text_ClassName = &AddHeading(page, "Text_ClassName");
  menu.Obj_ButtonFieldClass_OUT =
      &AddCloseButton(page, "Obj_ButtonFieldClass_OUT", Calls(menu, &Menu::Button_Class_OUT));

  // A class's effects begin with an empty line, which the practice fills.
  Object& card = AddCard(page, "Card", {0, 405}, {640, 150});
  menu.Text_ClassPractice = &AddLabel(card, "Text_ClassPractice", {0, 46}, {560, 34}, 26);
  menu.Text_ClassEffect = &AddParagraph(card, "Text_ClassEffect", {0, 4}, {604, 124}, DB::IsKorean() ? 24 : 26);

  menu.Obj_ButtonFieldArea_IN = &AddButton(page, "Obj_ButtonFieldArea_IN", {0, -572}, {360, 96}, 48,
                                           Calls(menu, &Menu::Button_FieldArea_IN), ButtonLook::Primary);
  menu.Obj_ButtonFieldArea_IN->Get<Button>()->dims_text = false;
  menu.Array_TextLanguage_Class[3] = menu.Text_BattleStart =
      &NameLabel(*menu.Obj_ButtonFieldArea_IN, "Text_BattleStart");
}

void BuildAreaPanel(Menu& menu, Object& layer) {
  Object& page = AddPage(layer, "Obj_FieldArea");
  menu.Obj_FieldArea = &page;
  TextGroup& labels = menu.Array_TextLanguage_Area;
  labels[5] = &AddHeading(page, "Heading");
  menu.Obj_ButtonFieldArea_OUT =
      &AddCloseButton(page, "Obj_ButtonFieldArea_OUT", Calls(menu, &Menu::Button_FieldArea_OUT));
  AddCard(page, "Card", {0, -156}, {640, 480});
  BuildAreaView(menu, page);
  BuildAreaGoals(menu, page);

  AddDivider(page, {0, -160}, 520);
  menu.Text_AreaExplain = &AddParagraph(page, "Text_AreaExplain", {0, -236}, {590, 110}, DB::IsKorean() ? 25 : 27);
  menu.Text_AreaExplain->line_spacing = 1.35f;
  menu.Text_AreaEffect = &AddLabel(page, "Text_AreaEffect", {0, -324}, {590, 34}, 25, palette::kEmber);
  labels[2] = menu.Text_AreaPointBonus =
      &AddLabel(page, "Text_AreaPointBonus", {0, -365}, {590, 32}, 24, palette::kTide);

  // Clear of the button that opens this panel, so that a double tap does not start a battle.
  menu.Obj_ButtonAreaStart = &AddButton(page, "Obj_ButtonAreaStart", {0, -470}, {400, 108}, 50,
                                        Calls(menu, &Menu::Button_AreaStart), ButtonLook::Primary);
  labels[1] = &LabelOf(*menu.Obj_ButtonAreaStart);
  BuildSpecialSheet(menu, layer);
}

void BuildAutoSavePanel(Menu& menu, Object& layer) {
  menu.Obj_FieldAutoSave = &AddModal(layer, "Obj_FieldAutoSave");
  Object& panel = AddPanel(*menu.Obj_FieldAutoSave, "Panel", {}, {620, 620});
  TextGroup& labels = menu.Array_TextLanguage_AutoSave;
  AddPicture(panel, "Glow", UiSprite("Glow"), {0, 215}, {220, 220}, palette::kTide.WithAlpha(0.25f));
  AddPicture(panel, "Icon", UiSprite("IconClock"), {0, 215}, {96, 96}, palette::kTide);
  labels[1] = &AddHeading(panel, "Heading", 120);
  labels[2] = &AddParagraph(panel, "Question", {0, 8}, {DB::IsKorean() ? 430.0f : 395.0f, 84}, 29);

  menu.Obj_ButtonAutoSave_IN = &AddButton(panel, "Obj_ButtonAutoSave_IN", {0, -105}, {400, 100}, 44,
                                          Calls(menu, &Menu::Button_AutoSave_IN), ButtonLook::Primary);
  menu.Obj_ButtonAutoSave_OUT =
      &AddButton(panel, "Obj_ButtonAutoSave_OUT", {0, -215}, {386, 84}, 40, Calls(menu, &Menu::Button_AutoSave_OUT));
  labels[3] = &LabelOf(*menu.Obj_ButtonAutoSave_IN);
  labels[4] = &LabelOf(*menu.Obj_ButtonAutoSave_OUT);
}

}  // namespace spelltide
