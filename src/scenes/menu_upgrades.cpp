// The panels where points are spent: research and the experiment subjects.
#include "abilities/ability_rows.h"
#include "menu/entries.h"
#include "scenes/menu_screens.h"

namespace spelltide {
namespace {

// Nodes count from 1. The picture, the name and the menu's two arrays all go by the same number,
// so a change to the count or the order has to suit every one of them.
void BuildResearchNode(Menu& menu, Object& page, int node) {
  constexpr int kColumns = 4;
  constexpr Vec2 kSize{152, 120};
  // Node 6 gives 5 % 4 = 1 and 5 / 4 = 1, so it sits at -243 + 162 = -81 across and 362 - 127 =
  // 235 up. The division inside the brackets is between integers and drops the remainder, which
  // keeps four nodes on one row. Columns run from -243 to 243, centred on the page.
  const Vec2 at{-243 + 162.0f * ((node - 1) % kColumns), 362 - 127.0f * ((node - 1) / kColumns)};
  const int id = row::kResearchLevel1Offset + node;

  // The slot's name is the bare node number. The component added next gets the menu but not the
  // number, so keep the name as it is.
  Object& slot = AddImage(page, std::to_string(node), UiSprite("Slot"), at, kSize).object();
  slot.Add<Button>(Calls(slot.Add<A_Button_Research>(menu), &A_Button_Research::Button_ResearchON));
  menu.Array_ReseachPortrait[node] =
      &AddPicture(slot, "Portrait", DB::SpriteList_AbilityPortrait[id], {0, 13}, {184, 184});
  AddLabel(slot, "Name", {0, -40}, {140, 28}, DB::IsKorean() ? 20 : 21, palette::kParchment.WithAlpha(0.85f)).text =
      AbilityName(id);
  // Made after the portrait and the name, at the slot's own size, so that it rims the slot and
  // lies over both.
  menu.Array_ResearchFrame[node] = &AddImage(slot, "Frame", UiSprite("Frame"), {}, kSize);
}

// The purchase button spans -180 to 180, while the other two span -220 to -10 and 10 to 220 at the
// same height. They overlap, so the single button and the pair have to take turns on screen.
void BuildResearchButtons(Menu& menu, Object& page) {
  Object& row = AddGroup(page, "Buttons", {0, 8});
  menu.Obj_ButtonResearchPurchase_IN = &AddButton(row, "Obj_ButtonResearchPurchase_IN", {0, -587}, {360, 70}, 34,
                                                  Calls(menu, &Menu::Button_ResearchPurchase_IN));
  menu.Obj_ButtonResearch_Select = &AddButton(row, "Obj_ButtonResearch_Select", {-115, -587}, {210, 70}, 34,
                                              Calls(menu, &Menu::Button_Research_Select));
  menu.Obj_ButtonResearch_Cancel = &AddButton(row, "Obj_ButtonResearch_Cancel", {115, -587}, {210, 70}, 34,
                                              Calls(menu, &Menu::Button_Research_Cancel));
  menu.Obj_ButtonResearch_Select->Get<Button>()->dims_text = false;
  menu.Obj_ButtonResearch_Cancel->Get<Button>()->dims_text = false;

  TextGroup& labels = menu.Array_TextLanguage_Research;
  // This text is kept in its own field and not in the label group, unlike the two below, which are
  // reached both ways.
  menu.Text_ButtonResearchPurchase_IN =
      &NameLabel(*menu.Obj_ButtonResearchPurchase_IN, "Text_ButtonResearchPurchase_IN");
  labels[6] = menu.Text_ButtonResearch_Select =
      &NameLabel(*menu.Obj_ButtonResearch_Select, "Text_ButtonResearch_Select");
  labels[7] = menu.Text_ButtonResearch_Cancel =
      &NameLabel(*menu.Obj_ButtonResearch_Cancel, "Text_ButtonResearch_Cancel");
}

// A button with a caption over a price.
Object& AddPriceButton(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size,
                       std::function<void()> on_click) {
  Object& button = AddButton(parent, name, at, size, font_size, std::move(on_click));
  button.Get<Button>()->dims_text = false;
  // The caption moves to the upper half. On a button 120 high its centre goes to 24 and its height
  // becomes 48, so it fills 0 to 48 above the middle. The lower half is left for the price, which
  // the caller adds.
  Object& caption = LabelOf(button).object();
  caption.position.y = size.y * 0.2f;
  caption.size.y = size.y * 0.4f;
  return button;
}

// The sheet hangs on the layer and not on the research page, so it is shown and hidden apart from
// the page. It is built after the page in order to lie over it.
void BuildPurchaseSheet(Menu& menu, Object& layer) {
  Object& modal = AddModal(layer, "Obj_FieldResearchPurchase");
  menu.Obj_FieldResearchPurchase = &modal;
  Object& panel = AddPanel(modal, "Panel", {}, {620, 560});
  TextGroup& labels = menu.Array_TextLanguage_Research;
  labels[9] = &AddHeading(panel, "Heading", 205);
  menu.Obj_ButtonResearchPurchase_OUT = &AddCloseButton(modal, "Obj_ButtonResearchPurchase_OUT",
                                                        Calls(menu, &Menu::Button_ResearchPurchase_OUT), {280, 325});

  // Makes a ring with a number in it and returns the number's text. Both names come from one
  // suffix, with "Obj_" for the ring and "Text_" for the text.
  const auto add_level = [&](const std::string& suffix, float x, Color color) {
    Object& ring = AddPicture(panel, "Obj_" + suffix, UiSprite("Ring"), {x, 50}, {156, 156}, palette::kBrass).object();
    return &AddLabel(ring, "Text_" + suffix, {}, {110, 84}, 72, color);
  };
  menu.Text_ResearchPurchase_Level_P = add_level("ResearchPurchase_Level_P", -135, palette::kParchment);
  menu.Text_ResearchPurchase_Level_U = add_level("ResearchPurchase_Level_U", 135, palette::kTide);
  // The rings are found again as the parents of their texts, so each text has to stay a direct
  // child of its ring.
  menu.Obj_ResearchPurchase_Level_P = menu.Text_ResearchPurchase_Level_P->object().parent();
  menu.Obj_ResearchPurchase_Level_U = menu.Text_ResearchPurchase_Level_U->object().parent();
  menu.Obj_ResearchPurchase_Display =
      &AddPicture(panel, "Obj_ResearchPurchase_Display", UiSprite("IconArrow"), {0, 50}, {56, 56}, palette::kBrass)
           .object();

  Object& buy = AddPriceButton(panel, "Obj_ButtonResearchPurchase_Select", {0, -115}, {500, 120}, 32,
                               Calls(menu, &Menu::Button_ResearchPurchase_Select));
  menu.Obj_ButtonResearchPurchase_Select = &buy;
  labels[8] = menu.Text_ResearchPurchase_Explain = &NameLabel(buy, "Text_ResearchPurchase_Explain");
  menu.Text_ResearchPurchase_Cost = &AddLabel(buy, "Text_ResearchPurchase_Cost", {0, -22}, {300, 48}, 40);
  menu.Text_Point_ResearchPurchase = &AddBalance(panel, "Text_Point_ResearchPurchase", {0, -218});
}

// Subjects count from 1 and kPlaces holds five spots, three above two, so subject 4 takes index 3
// at (-109, 0). Raising row::kSubjects past five needs more spots here first.
void BuildSubject(Menu& menu, Object& page, int subject) {
  constexpr Vec2 kPlaces[] = {{-218, 290}, {0, 290}, {218, 290}, {-109, 0}, {109, 0}};
  Object& card = AddCard(page, std::to_string(subject), kPlaces[subject - 1], {206, 276});
  card.Add<Button>(Calls(card.Add<A_Button_Experiment>(menu), &A_Button_Experiment::Button_Experiment));

  // A pool of light, without which a dark shadow would not show.
  AddImage(card, "Light", UiSprite("Glow"), {0, 10}, {200, 250}, palette::kTide.WithAlpha(0.2f));
  AddImage(card, "Floor", UiSprite("Glow"), {0, -57}, {200, 80}, palette::kParchment.WithAlpha(0.5f));
  // Comes after the two lights and shares its centre with the floor light, so that the shadow
  // falls on the lit floor, under the portrait added next.
  menu.Array_Experiment_Shadow[subject] = &AddImage(card, "Shadow", UiSprite("Glow"), {0, -57}, {230, 76});
  // Starts without a sprite; the picture is set later through the menu's array.
  menu.Array_Experiment_Motion[subject] = &AddPicture(card, "Portrait", nullptr, {0, 22}, {200, 220});
  AddLabel(card, "Name", {0, -110}, {184, 30}, 22).text = AbilityName(row::kSubjectOffset + subject);
  menu.Array_Experiment_Lock[subject] =
      &AddPicture(card, "Lock", UiSprite("IconLock"), {72, 106}, {34, 34}, palette::kBrass).object();
}

void BuildSubjectInformation(Menu& menu, Object& page) {
  // Starts hidden. It reaches from -605 up to -165, which clears the lower row of cards, whose
  // bottom edge is at -138.
  Object& panel = AddPanel(page, "Obj_ExperimentInf", {0, -385}, {642, 440});
  panel.SetActive(false);
  menu.Obj_ExperimentInf = &panel;
  menu.Text_ExperimentName = &AddLabel(panel, "Text_ExperimentName", {0, 160}, {500, 54}, 44, palette::kGold);
  AddDivider(panel, {0, 120}, 420);
  menu.Text_ExperimentExplain = &AddParagraph(panel, "Text_ExperimentExplain", {0, 62}, {570, 80}, 27);
  menu.Text_ExperimentExplain->line_spacing = 1.35f;
  menu.Text_ExperimentEffect = &AddLabel(panel, "Text_ExperimentEffect", {0, -12}, {570, 38}, 28, Color::Hex(0x9BE8A8));

  // The sale button and the select button below share one centre, so just one of them should be
  // active at a time.
  Object& sale = AddPriceButton(panel, "Obj_ButtonExperiment_Sale", {0, -122}, {320, 112}, 34,
                                Calls(menu, &Menu::Button_Experiment_Sale));
  menu.Obj_ButtonExperiment_Sale = &sale;
  menu.Array_TextLanguage_Expleriment[5] = &LabelOf(sale);
  menu.Text_ExperimentCost = &AddLabel(sale, "Text_ExperimentCost", {0, -22}, {280, 44}, 36);
  menu.Obj_ButtonExperiment_Select = &AddButton(panel, "Obj_ButtonExperiment_Select", {0, -122}, {320, 88}, 42,
                                                Calls(menu, &Menu::Button_Experiment_Select));
  menu.Text_ExperimentSelect = &NameLabel(*menu.Obj_ButtonExperiment_Select, "Text_ExperimentSelect");
}

}  // namespace

void BuildResearchPanel(Menu& menu, Object& layer) {
  Object& page = AddPage(layer, "Obj_FieldResearch");
  menu.Obj_FieldResearch = &page;
  TextGroup& labels = menu.Array_TextLanguage_Research;
  labels[1] = &AddHeading(page, "Heading");
  // Centred on the heading, where no node covers it.
  Object& background = AddGroup(page, "Background", {0, 530}, {kScreenSize.x, kScreenSize.y * 2});
  // The background is made before the nodes and buttons, so they lie over it and it takes the taps
  // that miss them. Its double height makes up for its raised centre: at one screen high it would
  // end 530 short of the bottom.
  background.Add<Button>(Calls(menu, &Menu::Button_ResearchBackGround));
  menu.Obj_ButtonFieldResearch_OUT =
      &AddCloseButton(page, "Obj_ButtonFieldResearch_OUT", Calls(menu, &Menu::Button_Research_OUT));

  // Aligned to its end, at -85 + 130 = 45. The icon covers 58 to 98 and the number starts at 105,
  // so the three read as one line however long the caption or the number is.
  labels[5] = &AddLabel(page, "PointCaption", {-85, 462}, {260, 36}, 28, palette::kFaded, Align::End);
  AddPicture(page, "PointIcon", UiSprite("IconResearch"), {78, 464}, {40, 40}, palette::kTide);
  menu.Text_ResearchPoint =
      &AddLabel(page, "Text_ResearchPoint", {145, 462}, {80, 46}, 40, palette::kTide, Align::Start);
  for (int node = 1; node <= row::kResearchNodes; ++node) BuildResearchNode(menu, page, node);

  Object& card = AddCard(page, "Card", {0, -438}, {638, 176});
  Object& lines = AddGroup(card, "Lines", {0, 12});
  menu.Text_ResearchName = &AddLabel(lines, "Text_ResearchName", {0, 35}, {580, 52}, 38, palette::kGold);
  menu.Text_ResearchLevel = &AddLabel(lines, "Text_ResearchLevel", {0, -8}, {200, 28}, 22);
  menu.Text_ResearchEffect = &AddParagraph(lines, "Text_ResearchEffect", {0, -49},
                                           {DB::IsKorean() ? 520.0f : 560.0f, 62}, DB::IsKorean() ? 24 : 26);
  // Built after the nodes and the card, and followed by the sheet, which has to cover the whole
  // page.
  BuildResearchButtons(menu, page);
  BuildPurchaseSheet(menu, layer);
}

void BuildExperimentPanel(Menu& menu, Object& layer) {
  Object& page = AddPage(layer, "Obj_FieldExperiment");
  menu.Obj_FieldExperiment = &page;
  TextGroup& labels = menu.Array_TextLanguage_Expleriment;
  labels[1] = &AddHeading(page, "Heading");
  menu.Obj_ButtonFieldExperiment_OUT =
      &AddCloseButton(page, "Obj_ButtonFieldExperiment_OUT", Calls(menu, &Menu::Button_FieldExperiment_OUT));
  menu.Text_Point_Experiment = &AddBalance(page, "Text_Point_Experiment", {0, 466});
  for (int subject = 1; subject <= row::kSubjects; ++subject) BuildSubject(menu, page, subject);

  // The information panel hides this.
  labels[2] = &AddParagraph(page, "Prompt", {0, -260}, {560, 90}, 29, palette::kFaded);
  // Added after the prompt, which covers -305 to -215 and so lies wholly behind the panel. While
  // the panel is inactive the prompt shows.
  BuildSubjectInformation(menu, page);
}

}  // namespace spelltide
