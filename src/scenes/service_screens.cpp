// The cloud's dialogs, and the leaderboard screen that the game lends to services that have none.
#include <fmt/format.h>

#include "config.h"
#include "database/gpgs_manager.h"
#include "database/texts.h"
#include "menu/main_menu.h"
#include "scenes/flourishes.h"
#include "scenes/menu_scene.h"
#include "scenes/widgets.h"

namespace spelltide {
namespace {

// Rows of the name table: the cloud's column, then the main menu's and the area choice's.
constexpr int kSaveQuestion = 4, kLoadQuestion = 6;  // each with its warning in the next row
constexpr int kConfirm = 8, kCancel = 9, kPleaseWait = 22;
constexpr int kLeaderboardsTitle = 9, kClose = 10;
constexpr int kBestTime = 6;

constexpr Vec2 kDialogButton{240, 84};
constexpr float kDialogButtonY = -150;

// Fills its labels whenever it is shown, since a row of a text group can serve only one.
class Captions final : public Behaviour {
 public:
  // Keeps the address of the text, so the text must live as long as this component. Nothing is
  // written until OnEnable runs.
  void Add(Text& text, col::Name group, int row) { captions_.push_back({&text, group, row}); }

  // Looks each label up afresh, so a changed name table shows at the next opening. A screen that
  // is already open keeps its old words.
  void OnEnable() override {
    for (const auto& [text, group, row] : captions_) text->text = DB::Label(group, row);
  }

 private:
  std::vector<std::tuple<Text*, col::Name, int>> captions_;
};

// The modal is the whole hidden screen, to be shown or hidden as one. Buttons go on the panel, and
// the two texts are still without words.
struct Dialog {
  Object &modal, &panel;
  Text &title, &explanation;
};

// The title and explanation passed in are the names of the text objects, not their wording. The
// caller must see that both texts get filled, through the menu's text array or the cloud
// component.
Dialog AddCloudDialog(Object& parent, std::string_view name, std::string_view title, std::string_view explanation) {
  Object& modal = AddModal(parent, name);
  Object& panel = AddPanel(modal, "Panel", {}, {620, 480});
  AddPicture(panel, "Glow", UiSprite("Glow"), {0, 155}, {240, 200}, palette::kMana.WithAlpha(0.22f));
  AddPicture(panel, "Icon", UiSprite("IconCloud"), {0, 155}, {92, 92}, palette::kParchment);
  AddDivider(panel, {0, 30}, 380);
  return {modal, panel, AddLabel(panel, title, {0, 74}, {540, 60}, 42, palette::kGold),
          AddParagraph(panel, explanation, {0, -40}, {520, 100}, 29)};
}

struct Warning {
  Object *field, *apply, *exit;
};

// The word in `what` is spliced into the object names: "Save" gives Obj_FieldCloudSaveWarning and
// Obj_ButtonCloudSave_Apply. The two member functions are bound to the scene's saves component,
// and `question` is the row of the title, with the explanation in the row after it.
Warning AddWarning(const MenuScene& menu, std::string_view what, int question, void (Z_GPGSManager::*on_apply)(),
                   void (Z_GPGSManager::*on_exit)()) {
  const Dialog dialog =
      AddCloudDialog(*menu.services, fmt::format("Obj_FieldCloud{}Warning", what), "Question", "Warning");
  Object& exit = AddButton(dialog.panel, fmt::format("Obj_ButtonCloud{}_Exit", what), {-135, kDialogButtonY},
                           kDialogButton, 34, Calls(*menu.saves, on_exit));
  // Ten units larger each way than the exit button. The exit button spans -255 to -15 and this one
  // 10 to 260, so they stay 25 apart and inside the panel's half width of 310.
  Object& apply = AddButton(dialog.panel, fmt::format("Obj_ButtonCloud{}_Apply", what), {135, kDialogButtonY},
                            kDialogButton + Vec2{10, 10}, 34, Calls(*menu.saves, on_apply), ButtonLook::Primary);

  // The array has one slot for each row, and these rows belong to this dialog alone: 4 and 5 for
  // saving, 6 and 7 for loading.
  menu.menu->Array_TextLanguage_GoogleCloud[question] = &dialog.title;
  menu.menu->Array_TextLanguage_GoogleCloud[question + 1] = &dialog.explanation;
  // Both warnings use the same confirm and cancel rows. In the menu's array the second dialog
  // would take the slots of the first, so these labels are filled by the dialog itself.
  Captions& captions = dialog.modal.Add<Captions>();
  captions.Add(LabelOf(apply), col::kCloud, kConfirm);
  captions.Add(LabelOf(exit), col::kCloud, kCancel);
  return {&dialog.modal, &apply, &exit};
}

// There is no button here, so the player cannot close this screen; whoever shows it through
// Obj_FieldCloudWait must also hide it.
void BuildWait(const MenuScene& menu) {
  Object& modal = AddModal(*menu.services, "Obj_FieldCloudWait", 0.9f);
  KeepTurning(AddPicture(modal, "Sigil", UiSprite("Sigil"), {0, 60}, {280, 280}, palette::kTide), -90);
  // Only this text uses the row, so it can sit in the menu's array without a Captions component.
  menu.menu->Array_TextLanguage_GoogleCloud[kPleaseWait] = &AddLabel(modal, "Caption", {0, -130}, {560, 56}, 36);
  menu.saves->Obj_FieldCloudWait = &modal;
}

// The title and explanation go to the saves component and not to the menu's array, so no table row
// is tied to them here. Only the close button has a fixed caption.
void BuildResult(const MenuScene& menu) {
  const Dialog dialog =
      AddCloudDialog(*menu.services, "Obj_FieldCloudResult", "Text_CloudResultName", "Text_CloudResultExplain");
  Object& close = AddButton(dialog.panel, "Obj_ButtonCloudResult", {0, kDialogButtonY}, kDialogButton, 34,
                            Calls(*menu.saves, &Z_GPGSManager::Button_CloudResult));
  // The leaderboard page shows the same row on its own close button, which is why it goes through
  // Captions.
  dialog.modal.Add<Captions>().Add(LabelOf(close), col::kMainMenu, kClose);
  menu.saves->Obj_FieldCloudResult = &dialog.modal;
  menu.saves->Text_CloudResultName = &dialog.title;
  menu.saves->Text_CloudResultExplain = &dialog.explanation;
}

struct AreaRow {
  Image* picture;
  Text *name, *player, *time;
};

// Areas count from 1 and run down the page: area 1 sits at y 396, area 2 at 283. Cards are 104
// high and 113 apart, which leaves a gap of 9. Picture and words stay empty until ShowStanding
// fills them.
AreaRow AddAreaRow(Object& page, int area) {
  Object& card = AddCard(page, std::to_string(area), {0, 396 - 113.0f * (area - 1)}, {640, 104});
  Image& picture = AddImage(card, "Picture", nullptr, {-242, 0}, {128, 80});
  picture.fit = Image::Fit::Cover;
  return {.picture = &picture,
          .name = &AddLabel(card, "Area", {-5, 17}, {310, 42}, 31, palette::kParchment, Align::Start),
          .player = &AddLabel(card, "Player", {-5, -21}, {310, 32}, 22, palette::kFaded, Align::Start),
          .time = &AddLabel(card, "Time", {226, 0}, {136, 56}, 42, palette::kGold, Align::End)};
}

// Every property that depends on the rank is set in both cases, because the same row is filled
// again at each opening and would otherwise keep the look of the last standings.
void ShowStanding(const AreaRow& row, int area, const Standings& standings) {
  // The list of leaderboards counts from 0 and areas from 1, so area 1 reads entry 0.
  const auto found = standings.best_scores.find(config::kLeaderboards[area - 1]);
  const std::int64_t seconds = found == standings.best_scores.end() ? 0 : found->second;
  // A missing score has become 0 by now, so an absent entry and a stored zero both count as not
  // yet ranked.
  const bool ranked = seconds > 0;
  row.picture->sprite = DB::SpriteList_AreaPortrait[area];
  row.picture->color = White(ranked ? 1 : 0.4f);
  row.name->text = AreaName(area);
  row.name->color = ranked ? palette::kParchment : palette::kFaded;
  // Without a player's line beneath it, the name moves to the middle of the card.
  row.name->object().position.y = ranked ? 17 : 0;
  row.player->text = ranked ? "1. " + standings.player : "";
  row.time->text = ranked ? ClockText(seconds) : "--:--";
  row.time->color = ranked ? palette::kGold : palette::kFaded;
}

void BuildLeaderboards(const MenuScene& menu) {
  Object& page = AddPage(*menu.services, "Obj_FieldLeaderboards");
  Captions& captions = page.Add<Captions>();
  captions.Add(AddHeading(page, "Heading"), col::kMainMenu, kLeaderboardsTitle);
  captions.Add(AddLabel(page, "Column", {194, 469}, {200, 32}, 23, palette::kFaded, Align::End), col::kAreaChoice,
               kBestTime);
  // Indexed by area number, from 1 to row::kAreas, to match ShowStanding.
  Family<AreaRow, 1, row::kAreas> rows;
  for (int area = 1; area <= row::kAreas; ++area) rows[area] = AddAreaRow(page, area);

  Object& close = AddButton(page, "Obj_ButtonLeaderboards_OUT", {0, -535}, {280, 84}, 34,
                            Calls(*menu.saves, &Z_GPGSManager::Button_Leaderboards_OUT));
  captions.Add(LabelOf(close), col::kMainMenu, kClose);

  menu.saves->Obj_FieldLeaderboards = &page;
  menu.saves->Obj_ButtonLeaderboards_OUT = &close;
  // The rows are copied because the local table is gone once this function returns; the copies
  // still point at the same widgets. The page is an object of the scene, so the callback must not
  // be called after the scene is destroyed.
  menu.saves->leaderboard_screen = [rows, &page](const Standings& standings) {
    for (int area = 1; area <= row::kAreas; ++area) ShowStanding(rows[area], area, standings);
    // Shown only after the rows are filled, so old standings never appear. Showing the page also
    // makes Captions fill the fixed labels.
    page.SetActive(true);
  };
}

}  // namespace

// Needs the services, saves, menu and sound members of the scene description to be set already,
// since the builders below store pointers into them and bind buttons to them.
void BuildServiceScreens(const MenuScene& menu) {
  Z_GPGSManager& saves = *menu.saves;
  saves.Script_SoundManager = menu.sound;

  const Warning save = AddWarning(menu, "Save", kSaveQuestion, &Z_GPGSManager::Button_CloudSave_Apply,
                                  &Z_GPGSManager::Button_CloudSave_Exit);
  saves.Obj_FieldCloudSaveWarning = save.field;
  saves.Obj_ButtonCloudSave_Apply = save.apply;
  saves.Obj_ButtonCloudSave_Exit = save.exit;

  const Warning load = AddWarning(menu, "Load", kLoadQuestion, &Z_GPGSManager::Button_CloudLoad_Apply,
                                  &Z_GPGSManager::Button_CloudLoad_Exit);
  saves.Obj_FieldCloudLoadWarning = load.field;
  saves.Obj_ButtonCloudLoad_Apply = load.apply;
  saves.Obj_ButtonCloudLoad_Exit = load.exit;

  BuildWait(menu);
  BuildResult(menu);
  BuildLeaderboards(menu);
  // Fully opaque, and added after the other screens so that it lies in front of them.
  saves.Obj_FadeGPGS = &AddModal(*menu.services, "Obj_FadeGPGS", 1);
}

}  // namespace spelltide
