// Research: points buy research points, which are placed on nodes and can be taken back freely.
#include "abilities/ability_rows.h"
#include "database/texts.h"
#include "menu/display.h"
#include "menu/main_menu.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// By the node's level.
constexpr struct {
  // PaintNode indexes this table with the node's level, so it needs a row for every level from 0
  // to row::kMaxNodeLevel.
  Color plain, selected;
} kNodeColors[] = {
    {Color::Bytes(120, 120, 120), Color::Bytes(255, 255, 255)},
    {Color::Bytes(255, 230, 130), Color::Bytes(255, 255, 200)},
    {Color::Bytes(255, 160, 120), Color::Bytes(255, 220, 180)},
};

// A stored level outside the range is clamped for reading, which keeps the colour lookup inside
// its table. A node number outside the array makes at() throw.
int LevelOf(int node) { return std::clamp(DB::Array_Research_Level.at(node), 0, row::kMaxNodeLevel); }
// Node 0 stands for no selection and is ruled out before its level is read. Each level costs one
// research point.
bool CanRaise(int node) { return node != 0 && LevelOf(node) < row::kMaxNodeLevel && DB::Game_ResearchPoint >= 1; }
bool CanLower(int node) { return node != 0 && LevelOf(node) >= 1; }

std::string LevelMarks(int level) {
  // Level 0 leaves both dots grey, level 1 lights the first and level 2 lights both.
  const auto mark = [](bool lit, std::string_view dot) { return Colored(lit ? "FFFFC8" : "7D7D7D", dot) + " "; };
  return mark(level >= 1, "●") + mark(level >= 2, "  ●");
}

// A node not yet learned tells what its first level would do.
std::string EffectText(int node) {
  // Each node has one ability row per level. Node 3 reads kResearchLevel1Offset + 3 at level 0 or
  // 1, and kResearchLevel2Offset + 3 at level 2.
  const int id = node + (LevelOf(node) == 2 ? row::kResearchLevel2Offset : row::kResearchLevel1Offset);
  const int lines = DB::Dictionary_Ability.Int(id, col::kLineCount);
  std::string text;
  if (lines >= 1) text += EffectLine(id, 1);
  if (lines >= 2) text += ",  " + EffectLine(id, 2);
  return text;
}

void ShowAction(Object* button, Text* label, bool enabled) {
  SetPressable(button, enabled);
  label->color = enabled ? White() : Grey(0.4f);
}

}  // namespace

// Every node is painted once before SelectNode(0), which repaints only the node that was selected
// until then.
void A_MainMenuInformation::Research_Information() {
  for (int node = 1; node <= row::kResearchNodes; ++node) PaintNode(node);
  SelectNode(0);
  ShowResearchOffer();
}

// Whether the node is highlighted comes from Select_ResearchID, so that must be up to date before
// the call.
void A_MainMenuInformation::PaintNode(int node) {
  const bool selected = node == Select_ResearchID;
  const auto& colors = kNodeColors[LevelOf(node)];
  Image& portrait = *Array_ReseachPortrait[node];
  portrait.color = selected ? colors.selected : colors.plain;
  portrait.object().SetScale(selected ? 0.52f : 0.5f);
  Array_ResearchFrame[node]->color = portrait.color.WithAlpha(selected ? 1 : LevelOf(node) > 0 ? 0.8f : 0);
}

void A_MainMenuInformation::SelectNode(int node) {
  // The new selection is stored before the old node is repainted; otherwise PaintNode would still
  // find the old one selected and leave it highlighted. A former selection of 0 is skipped, as
  // there is no node 0 to paint.
  if (const int before = std::exchange(Select_ResearchID, node)) PaintNode(before);
  Obj_ButtonResearchPurchase_IN->SetActive(node == 0);
  Obj_ButtonResearch_Select->SetActive(node != 0);
  Obj_ButtonResearch_Cancel->SetActive(node != 0);
  if (node != 0) return ShowSelectedNode();
  Text_ResearchName->text = DB::Label(col::kResearch, 1);
  Text_ResearchLevel->text = "";
  Text_ResearchEffect->text = DB::Label(col::kResearch, 2);
}

// Also runs after a point has been moved, so it repaints the node for its new level and works out
// afresh which of the two buttons can be pressed.
void A_MainMenuInformation::ShowSelectedNode() {
  const int node = Select_ResearchID;
  PaintNode(node);
  Text_ResearchName->text = AbilityName(row::kResearchLevel1Offset + node);
  Text_ResearchLevel->text = LevelMarks(LevelOf(node));
  Text_ResearchEffect->text = EffectText(node);
  ShowAction(Obj_ButtonResearch_Select, Text_ButtonResearch_Select, CanRaise(node));
  ShowAction(Obj_ButtonResearch_Cancel, Text_ButtonResearch_Cancel, CanLower(node));
}

void A_MainMenuInformation::Button_Research_IN() { Open(Obj_FieldResearch, Obj_ButtonFieldResearch_IN); }

void A_MainMenuInformation::Button_Research_OUT() {
  Close(Obj_FieldResearch, Obj_ButtonFieldResearch_OUT);
  SelectNode(0);
  Save();
}

void A_MainMenuInformation::Button_Research(int Button_Tagint) {
  // Tapping the selected node again passes 0, which deselects it.
  SelectNode(Button_Tagint == Select_ResearchID ? 0 : Button_Tagint);
  PlayTap();
}

void A_MainMenuInformation::Button_ResearchBackGround() { SelectNode(0); }

void A_MainMenuInformation::Button_Research_Select() {
  if (CanRaise(Select_ResearchID)) MoveResearchPoint(Obj_ButtonResearch_Select, 1);
}

void A_MainMenuInformation::Button_Research_Cancel() {
  if (CanLower(Select_ResearchID)) MoveResearchPoint(Obj_ButtonResearch_Cancel, -1);
}

// placed is 1 to put a point on the selected node and -1 to take it back, so free and placed
// points keep the same sum: 3 free and level 0 become 2 and 1, then 3 and 0 again. The callers
// have checked the limits with CanRaise or CanLower.
void A_MainMenuInformation::MoveResearchPoint(Object* button, int placed) {
  Script_SoundManager->Click(button);
  DB::Game_ResearchPoint -= placed;
  DB::Array_Research_Level[Select_ResearchID] += placed;
  ShowSelectedNode();
  ShowPoints();
  Text_ResearchPoint->text = std::to_string(DB::Game_ResearchPoint);
  Save();
}

void A_MainMenuInformation::ShowResearchOffer() {
  const int level = DB::Game_ResearchLevel;
  // The price of the next level stands in the row one above the present level: at level 0 it is
  // read from row 1. The clamp bounds the row even for a stored level out of range.
  Select_ResearchCost =
      DB::Dictionary_Explain.Int(std::clamp(level, 0, row::kMaxResearchLevel) + 1, col::kResearchPrice);
  ShowPoints();
  Text_ResearchPoint->text = std::to_string(DB::Game_ResearchPoint);
  Text_ResearchPurchase_Level_P->text = std::to_string(level);
  Text_ResearchPurchase_Level_U->text = std::to_string(level + 1);

  if (level < row::kMaxResearchLevel) {
    Text_ButtonResearchPurchase_IN->text = Colored("32FF64", DB::Label(col::kResearch, 3));
    Text_ResearchPurchase_Cost->text = menu::PointsText(Select_ResearchCost);
    menu::ShowPrice(Obj_ButtonResearchPurchase_Select, Text_ResearchPurchase_Explain, Text_ResearchPurchase_Cost,
                    DB::Game_Point >= Select_ResearchCost);
    return;
  }

  // At the highest level there is nothing left to sell. The branch above does not undo what is
  // hidden and moved here, which fits a level that this panel only raises.
  const std::string complete = DB::Label(col::kResearch, 4);
  SetPressable(Obj_ButtonResearchPurchase_Select, false);
  SetPressable(Obj_ButtonResearchPurchase_IN, false);
  Text_ButtonResearchPurchase_IN->text = Colored("FF6464", complete + " ") + " ";
  Text_ResearchPurchase_Explain->text = complete;
  Text_ResearchPurchase_Explain->color = {1, 0.4f, 0.4f};
  Text_ResearchPurchase_Cost->text = "";
  Obj_ResearchPurchase_Level_P->position = {0, 50, 0};
  Obj_ResearchPurchase_Level_U->SetActive(false);
  Obj_ResearchPurchase_Display->SetActive(false);
}

void A_MainMenuInformation::Button_ResearchPurchase_IN() {
  // Points may have been spent elsewhere since the offer was last shown, so the price check is
  // renewed before the sheet opens.
  ShowResearchOffer();
  Open(Obj_FieldResearchPurchase, Obj_ButtonResearchPurchase_IN);
}

void A_MainMenuInformation::Button_ResearchPurchase_OUT() {
  Close(Obj_FieldResearchPurchase, Obj_ButtonResearchPurchase_OUT);
}

void A_MainMenuInformation::Button_ResearchPurchase_Select() {
  // The level is checked as well as the points, because at the highest level the cost does not
  // belong to a real offer.
  if (DB::Game_Point < Select_ResearchCost || DB::Game_ResearchLevel >= row::kMaxResearchLevel) return;
  DB::Game_Point -= Select_ResearchCost;
  ++DB::Game_ResearchLevel;
  ++DB::Game_ResearchPoint;
  // Must follow the changes above, as it also sets Select_ResearchCost for the next purchase. With
  // 500 points and a cost of 300, 200 points remain, the level rises by one and one more research
  // point is free.
  ShowResearchOffer();
  Script_SoundManager->Click(Obj_ButtonResearchPurchase_Select);
  Save();
}

}  // namespace spelltide
