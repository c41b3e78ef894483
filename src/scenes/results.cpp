// The screens after the last death. Each is built over the one before it, and all start hidden.
#include "abilities/ability_show.h"
#include "abilities/artifact_show.h"
#include "battle/battle_manager.h"
#include "scenes/battle_scene.h"
#include "scenes/flourishes.h"
#include "scenes/widgets.h"

namespace spelltide {
namespace {

// Rows of the name table's battle interface column.
constexpr int kScienceTitle = 10, kNewClassTitle = 13, kPracticeTitle = 14, kContinue = 15, kTapHint = 16;

constexpr Color kFigureColor = Color::Bytes(255, 80, 0);
constexpr Color kCaptionColor = Color::Bytes(255, 255, 225);
// Shared by the three reward pages, so that the medallion keeps its place from one to the next.
constexpr Vec2 kMedallionAt{0, 190};

// Reads the wording while the screens are being built, so a text set through this is not refreshed
// by itself later.
std::string Label(int row) { return DB::Label(col::kBattleInterface, row); }

// Returns the object and not the text, because BuildEnding has to hide it.
Object& AddTapHint(Object& page, std::string_view name) {
  Text& hint = AddLabel(page, name, {0, -607}, {480, 36}, 26, palette::kEmber);
  hint.text = Label(kTapHint);
  hint.shadow = true;
  KeepBreathing(hint.object());
  return hint.object();
}

Object& AddContinueButton(Object& parent, std::string_view name, std::function<void()> on_click) {
  Object& button = AddButton(parent, name, {0, -535}, {380, 104}, 46, std::move(on_click), ButtonLook::Primary);
  LabelOf(button).text = Label(kContinue);
  return button;
}

// Three things are stacked on the layer in the order they are made: a black cover, the page, and a
// second black cover. The first can darken what came before while the page stays visible; the
// second can darken the page too.
void BuildJournalPage(Object& layer, C_Battle_Manager& manager) {
  manager.Obj_FadeJournal_Back = &Hidden(AddCover(layer, "Obj_FadeJournal_Back", Black())).object();
  Object& page = AddPage(layer, "Obj_FieldJournal");
  manager.Obj_FieldJournal = &page;
  // The whole page takes the tap, not just the hint at its foot. The function holds the manager by
  // reference, so the manager has to outlive the page.
  TurnOnTap(page, [&manager] { manager.Button_JournalExit(); });

  AddImage(page, "Lamplight", UiSprite("Glow"), {0, 350}, {1300, 1000}, palette::kEmber.WithAlpha(0.3f));
  AddMotes(page, palette::kGold.WithAlpha(0.6f));
  AddPanel(page, "Panel", {0, -205}, {664, 750});
  // Has no sprite until the manager sets one. The frame added next is 12 larger each way, so it
  // stands out by 6 on every side.
  manager.Img_JournalPortrait = &AddPicture(page, "Img_JournalPortrait", nullptr, {0, 370}, {544, 340});
  AddImage(page, "Frame", UiSprite("Frame"), {0, 370}, {556, 352}, palette::kBrass);
  Object& plate = AddCard(page, "Plate", {0, 568}, {240, 60});
  AddLabel(plate, "Title", {}, {210, 50}, 32, palette::kGold).text = DB::Label(col::kJournal, 1);

  manager.Text_JournalName = &AddLabel(page, "Text_JournalName", {0, 108}, {540, 66}, 50, palette::kGold);
  AddDivider(page, {0, 62}, 460);
  manager.Text_JournalEffect = &AddLabel(page, "Text_JournalEffect", {0, -3}, {580, 80}, 30);
  manager.Text_JournalEffect->line_spacing = 1.35f;
  // Text starts at the top of its box, so the first line stays put whether one line or several
  // follow.
  manager.Text_JournalEffect->vertical = Align::Start;

  // The entry hangs in a group of its own and the manager keeps both. Moving or hiding the group
  // takes the text along, while the wording is changed through the text.
  manager.Obj_JournalExplain = &AddGroup(page, "Obj_JournalExplain");
  Text& entry = AddLabel(*manager.Obj_JournalExplain, "Text_JournalExplain", {}, {600, 490}, 24);
  entry.line_spacing = DB::IsKorean() ? 1.7f : 1.6f;
  entry.vertical = Align::Start;
  manager.Text_JournalExplain = &entry;

  AddTapHint(page, "Hint");

  // Both the image and its object are kept: the object to switch the cover on and off, the image
  // to change its colour. The other fades in these screens are mostly kept in the same way.
  manager.Img_FadeJournal_Front = &Hidden(AddCover(layer, "Obj_FadeJournal_Front", Black()));
  manager.Obj_FadeJournal_Front = &manager.Img_FadeJournal_Front->object();
}

// Black, then white, then the sheet, each covering the last, so the order of these calls is the
// order of the layers.
void BuildEnding(Object& layer, C_Battle_Manager& manager) {
  manager.Obj_FadeEnding_Back_Black = &Hidden(AddCover(layer, "Obj_FadeEnding_Back_Black", Black())).object();
  manager.Img_FadeEnding_Back_White = &Hidden(AddCover(layer, "Obj_FadeEnding_Back_White", White()));
  manager.Obj_FadeEnding_Back_White = &manager.Img_FadeEnding_Back_White->object();
  manager.Img_EndingSheet = &Hidden(AddCover(layer, "Obj_EndingSheet", White()));
  manager.Obj_EndingSheet = &manager.Img_EndingSheet->object();
  // The tap belongs to the sheet. The hint is its child and is hidden separately, so it shows only
  // when both it and the sheet are active.
  TurnOnTap(*manager.Obj_EndingSheet, [&manager] { manager.Button_EndingExit(); });
  manager.Obj_EndingHint = &Hidden(AddTapHint(*manager.Obj_EndingSheet, "Obj_EndingHint"));
}

// The upper part of the result screen holds two sets in the same space: the title with its
// explanation, and the ending portrait, which starts hidden.
void BuildEpitaph(Object& screen, C_Battle_Manager& manager) {
  AddImage(screen, "Embers", UiSprite("Glow"), {0, 520}, {1200, 560}, Color::Hex(0x5A0E06, 0.75f));
  manager.Text_DeathTitle =
      &AddLabel(screen, "Text_DeathTitle", {0, 470}, {660, 140}, DB::IsKorean() ? 96 : 110, {1, 0, 0});
  manager.Text_DeathTitle->shadow = true;
  // Made before the explanation so that it lies behind it, with 30 to spare at the sides and 15
  // above and below. The two are siblings, so hiding the slip leaves the text visible.
  manager.Obj_DeathExplainSlip =
      &AddImage(screen, "Obj_DeathExplainSlip", UiSprite("Slip"), {0, 270}, {600, 220}).object();
  manager.Text_DeathExplain = &AddLabel(screen, "Text_DeathExplain", {0, 270}, {540, 190}, DB::IsKorean() ? 30 : 34);
  manager.Text_DeathExplain->line_spacing = 1.4f;

  // The rays, the sigil and the logo are children of this group, so switching it on or off is
  // enough for all three. The centre at 385 lies between the title at 470 and the slip at 270.
  Object& portrait = AddGroup(screen, "Obj_EndingPortrait", {0, 385});
  // The speeds have opposite signs, so the rays and the sigil turn against each other.
  KeepTurning(AddImage(portrait, "Rays", UiSprite("Rays"), {}, {900, 900}, palette::kGold.WithAlpha(0.3f)), -4);
  KeepTurning(AddImage(portrait, "Img_EndingPortrait", UiSprite("Sigil"), {}, {460, 460}, Color::Bytes(90, 30, 10)), 3);
  AddPicture(portrait, "Logo", UiSprite("Logo"), {}, {640, 200});
  portrait.SetActive(false);
  manager.Obj_EndingPortrait = &portrait;
}

// One column with the icon above the number. The icon covers 62 to 122 and the number 7 to 57, so
// they do not touch. The text is returned for the manager to fill.
Text& AddFigure(Object& panel, std::string_view name, std::string_view icon, float x) {
  AddPicture(panel, "Icon", UiSprite(icon), {x, 92}, {60, 60}, palette::kBrass);
  return AddLabel(panel, name, {x, 32}, {270, 50}, 38, kFigureColor);
}

// The two columns stand at -145 and 145 and are 270 wide, so they cover -280 to -10 and 10 to 280,
// inside a panel that reaches 320 either way.
void BuildFigures(Object& screen, C_Battle_Manager& manager) {
  Object& panel = AddPanel(screen, "Panel", {0, -85}, {640, 440});
  manager.Text_DeathCharacterLv =
      &AddLabel(panel, "Text_DeathCharacterLv", {0, 164}, {480, 54}, 38, Color::Bytes(255, 150, 0));
  manager.Text_DeathTime = &AddFigure(panel, "Text_DeathTime", "IconClock", -145);
  manager.Text_DeathCount = &AddFigure(panel, "Text_DeathCount", "IconSkull", 145);
  manager.Text_AreaBestScore = &AddLabel(panel, "Text_AreaBestScore", {0, -18}, {560, 36}, DB::IsKorean() ? 24 : 25,
                                         kFigureColor.WithAlpha(0.6f));
  AddDivider(panel, {0, -56}, 500);
  // Made before the points so that it shines from behind them.
  AddImage(panel, "Glow", UiSprite("Glow"), {0, -118}, {620, 170}, palette::kTide.WithAlpha(0.22f));
  manager.Text_DeathPoint = &AddLabel(panel, "Text_DeathPoint", {0, -118}, {540, 80}, 64, {0, 1, 1});
  manager.Text_DeathCellPoint =
      &AddLabel(panel, "Text_DeathCellPoint", {0, -176}, {440, 36}, 27, Color::Bytes(0, 180, 180));
}

// The row picks the caption's wording, and the two names are for the button and for its label. At
// 166 either side of the middle and 308 wide, a pair leaves a gap of 24.
Object& AddViewButton(Object& screen, std::string_view name, std::string_view caption_name, int caption_row, float x,
                      std::function<void()> on_click) {
  Object& button = AddBattleButton(screen, name, caption_row, {x, -375}, {308, 80}, 34, std::move(on_click));
  NameLabel(button, caption_name).color = kCaptionColor;
  return button;
}

void BuildResultScreen(const BattleScene& battle) {
  C_Battle_Manager& manager = *battle.manager;
  Object& screen = AddPage(*battle.results, "Obj_FieldDeath");
  // The page's own image is tinted, which relies on AddPage having given it one.
  screen.Get<Image>()->color = {0.6f, 0.4f, 0.4f};
  screen.Add<Opacity>();
  manager.Obj_FieldDeath = &screen;
  AddMotes(screen, palette::kEmber.WithAlpha(0.7f));
  BuildEpitaph(screen, manager);
  BuildFigures(screen, manager);

  // The same button is stored in the manager and in the view it opens, so either can reach it. The
  // function keeps its own copy of the view pointer and holds nothing of the battle struct. The
  // artifact button below works alike.
  manager.Obj_ButtonAbilityShow_IN = battle.ability_show->Obj_Button_AbilityShow_IN_Death =
      &AddViewButton(screen, "Obj_Button_AbilityShow_IN_Death", "Text_DeathAbilityInf", 1, -166,
                     [view = battle.ability_show] { view->Button_AbilityShow_IN_Death(); });
  manager.Obj_ButtonArtifactShow_IN = battle.artifact_show->Obj_Button_ArtifactShow_IN_Death =
      &AddViewButton(screen, "Obj_Button_ArtifactShow_IN_Death", "Text_DeathArtifactInf", 2, 166,
                     [view = battle.artifact_show] { view->Button_ArtifactShow_IN_Death(); });
  manager.Obj_ButtonEnd = &AddContinueButton(screen, "Obj_ButtonEnd", [&manager] { manager.Button_SceneMove(); });
  // Keep this after the buttons have been stored in the manager.
  manager.SetResultsPressable(false);
}

// What the three reward pages have in common. The row is used as the index of the title in the
// manager's text array; the wording is not set here, unlike that of the hint and the continue
// button.
Object& AddRewardPage(Object& layer, C_Battle_Manager& manager, std::string_view name, int title_row, Color light) {
  Object& page = AddPage(layer, name);
  AddMotes(page, light.WithAlpha(0.8f));
  Text& title = AddHeading(page, "Title");
  title.font_size = DB::IsKorean() ? 50 : 53;
  manager.Array_TextLanguage_BattleInterface[title_row] = &title;
  return page;
}

void BuildSciencePage(Object& layer, C_Battle_Manager& manager) {
  Object& page = AddRewardPage(layer, manager, "Obj_FieldScienceClass", kScienceTitle, palette::kMana);
  manager.Obj_FieldScienceClass = &page;
  // The picture is fixed at once and no pointer is kept, whereas the other two reward pages leave
  // theirs for the manager to set.
  AddMedallion(page, "Flask", kMedallionAt, palette::kMana).sprite = UiSprite("ScienceFlask");

  Object& panel = AddPanel(page, "Panel", {0, -255}, {640, 320});
  manager.Text_RewardPoint_Science =
      &AddLabel(panel, "Text_RewardPoint_Science", {0, 92}, {520, 60}, 44, palette::kTide);
  manager.Img_ScienceBar_Front = &AddBar(panel, "Img_ScienceBar_Front", {0, 20}, {540, 40}, palette::kMana);
  manager.Text_SciencePoint = &AddLabel(panel, "Text_SciencePoint", {0, -32}, {400, 46}, 34);
  manager.Text_ScienceLevelNum = &AddLabel(panel, "Text_ScienceLevelNum", {0, -98}, {500, 54}, 40, palette::kGold);

  // Belongs to the page and is not hidden on its own, so it comes up together with the page. Being
  // made last, it covers the panel and the medallion.
  manager.Img_Fade_ScienceClass = &AddCover(page, "Obj_Fade_ScienceClass", Black());
  manager.Obj_Fade_ScienceClass = &manager.Img_Fade_ScienceClass->object();
}

// Nothing on this page can be pressed; the button that leads on is added by BuildResults.
void BuildNewClassPage(Object& layer, C_Battle_Manager& manager) {
  Object& page = AddRewardPage(layer, manager, "Obj_FieldRewardClass", kNewClassTitle, palette::kGold);
  manager.Obj_FieldRewardClass = &page;
  manager.Img_RewardClassPortrait = &AddMedallion(page, "Img_RewardClassPortrait", kMedallionAt, palette::kGold);

  Object& panel = AddPanel(page, "Panel", {0, -255}, {640, 320});
  manager.Text_RewardClassName = &AddLabel(panel, "Text_RewardClassName", {0, 92}, {520, 74}, 56, palette::kGold);
  AddDivider(panel, {0, 40}, 460);
  manager.Text_RewardClassExplain = &AddLabel(panel, "Text_RewardClassExplain", {0, -52}, {560, 140}, 29);
  manager.Text_RewardClassExplain->line_spacing = 1.45f;
}

// Like the science page it has a bar, and like the new class page a portrait and a name for the
// manager to fill.
void BuildPracticePage(Object& layer, C_Battle_Manager& manager) {
  Object& page = AddRewardPage(layer, manager, "Obj_FieldPracticeClass", kPracticeTitle, palette::kTide);
  manager.Obj_FieldPracticeClass = &page;
  manager.Img_PracticeClassPortrait = &AddMedallion(page, "Img_PracticeClassPortrait", kMedallionAt, palette::kTide);

  Object& panel = AddPanel(page, "Panel", {0, -255}, {640, 320});
  manager.Text_PracticeClassName = &AddLabel(panel, "Text_PracticeClassName", {0, 92}, {520, 74}, 56, palette::kGold);
  manager.Img_PracticeBar_Front = &AddBar(panel, "Img_PracticeBar_Front", {0, 6}, {540, 40}, palette::kTide);
  manager.Text_PracticePoint = &AddLabel(panel, "Text_PracticePoint", {0, -76}, {480, 76}, 58, palette::kTide);
}

}  // namespace

// The calls follow the layering, so a page added between them covers those before it and is
// covered by those after.
void BuildResults(const BattleScene& battle) {
  Object& layer = *battle.results;
  C_Battle_Manager& manager = *battle.manager;
  BuildJournalPage(layer, manager);
  BuildEnding(layer, manager);
  BuildResultScreen(battle);
  BuildSciencePage(layer, manager);
  BuildNewClassPage(layer, manager);
  BuildPracticePage(layer, manager);

  // One button serves all three reward pages, none of which has its own. It hangs on the layer and
  // is made after them, so it lies over whichever page is showing.
  manager.Obj_Button_RewardClass =
      &AddContinueButton(layer, "Obj_Button_RewardClass", [&manager] { manager.Button_RewardClass(); });
  manager.Obj_Button_RewardClass->SetActive(false);
  // Made last of all, so that the fade covers the button along with the pages.
  manager.Img_Fade_RewardClass = &Hidden(AddCover(layer, "Obj_Fade_RewardClass", Black()));
  manager.Obj_Fade_RewardClass = &manager.Img_Fade_RewardClass->object();
}

}  // namespace spelltide
