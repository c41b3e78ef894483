// The panels that are only read: the journal, the collection book and the best times.
#include "database/gpgs_manager.h"
#include "database/journal.h"
#include "database/texts.h"
#include "menu/entries.h"
#include "scenes/ability_widgets.h"
#include "scenes/menu_screens.h"

namespace spelltide {
namespace {

Object& AddJournalEntry(Menu& menu, Object& parent, int id, Vec2 at) {
  Object& entry = AddCard(parent, std::to_string(id), at, {316, 236});
  entry.Add<Button>(Calls(entry.Add<A_Button_JournalShow>(menu), &A_Button_JournalShow::Button_JournalShow));
  AddImage(entry, "Picture", nullptr, {0, 22}, {292, 168}).fit = Image::Fit::Cover;
  AddLabel(entry, "Name", {0, -88}, {286, 34}, DB::IsKorean() ? 24 : 27);
  Object& cover = AddGroup(entry, "Cover");
  AddPicture(cover, "Sigil", UiSprite("Sigil"), {}, {200, 200}, palette::kBrass.WithAlpha(0.22f));
  AddPicture(cover, "Lock", UiSprite("IconLock"), {}, {56, 56}, palette::kBrass);
  return entry;
}

Object& AddJournalTab(Menu& menu, Object& page, std::string_view name, int first) {
  constexpr float kPitch = 248;
  Object& content = *AddScrollArea(page, name, "Entries", {0, -105}, {680, 4 * kPitch}).content;
  const std::vector<int> ids = JournalIds(first);
  for (const int id : ids) {
    const Vec2 at{(id - first) % 2 == 0 ? -164.0f : 164.0f, -kPitch * ((id - first) / 2 + 0.5f)};
    menu.Array_JournalButton.at(id) = &AddJournalEntry(menu, content, id, at);
  }
  content.size.y = kPitch * ((ids.size() + 1) / 2);
  return *content.parent();
}

void BuildJournalPage(Menu& menu, Object& layer) {
  menu.Obj_FieldJournalShow = &AddModal(layer, "Obj_FieldJournalShow", 0.9f);
  Object& panel = AddPanel(*menu.Obj_FieldJournalShow, "Panel", {}, {670, 1160});
  Object& leaf = AddGroup(panel, "Leaf", {0, 85});
  constexpr Vec2 kPictureAt{0, 285}, kPictureSize{528, 330};
  menu.Img_JournalPortrait = &AddImage(leaf, "Img_JournalPortrait", nullptr, kPictureAt, kPictureSize);
  AddImage(leaf, "Frame", UiSprite("Frame"), kPictureAt, kPictureSize + Vec2{8, 8}, palette::kBrass);
  menu.Text_JournalName = &AddLabel(leaf, "Text_JournalName", {0, 72}, {580, 56}, 44, palette::kGold);
  AddDivider(leaf, {0, 32}, 420);
  menu.Text_JournalEffect = &AddParagraph(leaf, "Text_JournalEffect", {0, -18}, {580, 60}, 24);
  menu.Text_JournalEffect->vertical = Align::Start;

  menu.Obj_JournalExplain = &AddGroup(leaf, "Obj_JournalExplain");
  menu.Text_JournalExplain = &AddParagraph(*menu.Obj_JournalExplain, "Text_JournalExplain", {0, -8}, {600, 490}, 24);
  menu.Text_JournalExplain->vertical = Align::Start;
  menu.Text_JournalExplain->line_spacing = 1.55f;

  menu.Obj_ButtonFieldJournalShow_OUT = &AddButton(panel, "Obj_ButtonFieldJournalShow_OUT", {0, -515}, {240, 68}, 34,
                                                   Calls(menu, &Menu::Button_JournalShow_OUT));
  menu.Array_TextLanguage_Journal[6] = &LabelOf(*menu.Obj_ButtonFieldJournalShow_OUT);
}

void BuildBookTab(Menu& menu, Object& page, BookTab tab) {
  constexpr const char* kNames[] = {"", "Item", "Ability", "Magic", "Artifact"};
  const std::string name = kNames[tab];
  Object& button = AddTab(page, "Obj_ButtonBook_" + name, {-400 + 160.0f * static_cast<int>(tab), 440}, {152, 64}, 29,
                          Calls(menu, &Menu::Button_Book, tab));
  menu.Obj_ButtonBook[tab] = &button;
  menu.Array_TextLanguage_Book[tab + 1] = &NameLabel(button, "Text_ButtonBook_" + name);

  ScrollArea& area =
      AddScrollArea(page, "Obj_FieldGroundBook_" + name, "Obj_FieldBook_" + name + "Content", {0, -45}, {650, 850});
  area.content->pivot = {0.5f, 0.5f};
  menu.Obj_FieldGroundBook[tab] = &area.object();
  menu.Obj_FieldBook_Content[tab] = area.content;
  menu.Obj_FieldBook_Entries[tab] = &AddGroup(*area.content, "Obj_FieldBook_" + name);
}

void BuildBestTime(Menu& menu, Object& page, int area) {
  Object& card = AddCard(page, "Area", {0, 538 - 112.0f * area}, {640, 104});
  AddImage(card, "Picture", DB::SpriteList_AreaPortrait[area], {-240, 0}, {134, 84});
  AddLabel(card, "Name", {-10, 0}, {290, 40}, 30, palette::kParchment, Align::Start).text = AreaName(area);
  menu.Text_RankBestScore[area] = &AddLabel(card, "Best", {220, 0}, {150, 44}, 34, palette::kTide, Align::End);
}

}  // namespace

void BuildJournalPanel(Menu& menu, Object& layer) {
  Object& page = AddPage(layer, "Obj_FieldJournal");
  menu.Obj_FieldJournal = &page;
  TextGroup& labels = menu.Array_TextLanguage_Journal;
  labels[1] = &AddHeading(page, "Heading");
  menu.Obj_ButtonFieldJournal_OUT =
      &AddCloseButton(page, "Obj_ButtonFieldJournal_OUT", Calls(menu, &Menu::Button_FieldJournal_OUT));

  menu.Obj_ButtonJournalASelect =
      &AddTab(page, "Obj_ButtonJournalASelect", {-164, 440}, {316, 64}, 29, Calls(menu, &Menu::Button_JournalASelect));
  menu.Obj_ButtonJournalBSelect =
      &AddTab(page, "Obj_ButtonJournalBSelect", {164, 440}, {316, 64}, 29, Calls(menu, &Menu::Button_JournalBSelect));
  labels[2] = &LabelOf(*menu.Obj_ButtonJournalASelect);
  labels[3] = &LabelOf(*menu.Obj_ButtonJournalBSelect);
  menu.Obj_FieldJournalA = &AddJournalTab(menu, page, "Obj_FieldJournalA", 1);
  menu.Obj_FieldJournalB = &AddJournalTab(menu, page, "Obj_FieldJournalB", row::kFirstKillJournal);
  BuildJournalPage(menu, layer);
}

void BuildBookPanel(const MenuScene& scene) {
  Menu& menu = *scene.menu;
  Object& page = AddPage(*scene.panels, "Obj_FieldBook");
  menu.Obj_FieldBook = &page;
  menu.Obj_Ability = AbilitySheetTemplate(scene.abilities);
  menu.Obj_Artifact = ArtifactSheetTemplate(scene.artifacts, scene.artifact_show);
  TextGroup& labels = menu.Array_TextLanguage_Book;
  labels[1] = &AddHeading(page, "Heading");
  menu.Obj_ButtonBook_OUT = &AddCloseButton(page, "Obj_ButtonBook_OUT", Calls(menu, &Menu::Button_Book_OUT));

  AddImage(page, "Well", UiSprite("Slot"), {0, -45}, {670, 866});
  for (const BookTab tab : {kBookItems, kBookAbilities, kBookMagic, kBookArtifacts}) BuildBookTab(menu, page, tab);

  Object& note = AddGroup(*menu.Obj_FieldGroundBook[kBookArtifacts], "Obj_FieldBook_ArtifactZeroExplain");
  menu.Obj_FieldBook_ArtifactZeroExplain = &note;
  AddPicture(note, "Sigil", UiSprite("Sigil"), {0, 110}, {300, 300}, palette::kBrass.WithAlpha(0.3f));
  labels[6] = &AddParagraph(note, "Note", {0, -110}, {440, 110}, 29, palette::kFaded);

  AddLabel(page, "CountCaption", {-100, -540}, {200, 40}, 30, palette::kFaded, Align::End).text =
      DB::Label(col::kBook, 5);
  menu.Text_BookArifactNum = &AddLabel(page, "Text_BookArifactNum", {118, -540}, {200, 44}, 36, {}, Align::Start);
}

void BuildRankPanel(const MenuScene& scene) {
  Menu& menu = *scene.menu;
  Object& page = AddPage(*scene.panels, "Obj_FieldRank");
  menu.Obj_FieldRank = &page;
  AddHeading(page, "Heading").text = DB::Label(col::kMainMenu, 8);
  menu.Obj_ButtonFieldRank_OUT =
      &AddCloseButton(page, "Obj_ButtonFieldRank_OUT", Calls(menu, &Menu::Button_FieldRank_OUT));
  for (int area = 1; area <= row::kAreas; ++area) BuildBestTime(menu, page, area);

  Object& login = AddButton(page, "Obj_ButtonLeaderBoard", {0, -510}, {400, 100}, 44,
                            Calls(*scene.saves, &Z_GPGSManager::OnLogin), ButtonLook::Primary);
  menu.Array_TextLanguage_MainMenu[9] = &LabelOf(login);
}

}  // namespace spelltide
