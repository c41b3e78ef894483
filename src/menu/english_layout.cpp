// The scene is laid out for Korean. Latin letters run wider and look smaller, so English moves and resizes some of it.
#include "menu/main_menu.h"

namespace spelltide {
namespace {

void Place(Object& object, Vec2 at) { object.position = AtDepth(at, 0); }

// The label keeps its distance from the button's edge.
void Resize(Object& button, Vec2 size, int font_size) {
  Text& label = *button.Find<Text>();
  // Has to come before the button's size is set, or the difference would be zero. A button that
  // grows from 200 to 220 widens a label of 160 to 180.
  label.object().size += size - button.size;
  label.font_size = font_size;
  button.size = size;
}

}  // namespace

// The scene's objects and texts must be set before this runs. Places and sizes are absolute, so a
// second call changes nothing: Resize then finds no difference to add.
void A_MainMenuInformation::ApplyEnglishLayout() {
  // A button that is only resized is given its own present place, as Obj_ButtonResearchPurchase_IN
  // is. The book's tabs differ in width but stand 6 apart: the first ends at -235 + 68 = -167 and
  // the second starts at -90 - 71 = -161. A change to one width therefore means moving its
  // neighbours.
  const struct {
    Object* button;
    Vec2 at, size;
    int font_size;
  } buttons[] = {
      {Obj_ButtonFieldClass_IN, {-190, -385}, {220, 100}, 75},
      {Obj_ButtonFieldResearch_IN, {40, -398}, {180, 70}, 37},
      {Obj_ButtonFieldExperiment_IN, {235, -398}, {180, 70}, 37},
      {Obj_ButtonGameExit_IN, {-275, -498}, {125, 70}, 35},
      {Obj_ButtonFieldOption_IN, {-135, -498}, {125, 70}, 35},
      {Obj_ButtonBook_IN, {5, -498}, {125, 70}, 35},
      {Obj_ButtonFieldJournal_IN, {145, -498}, {125, 70}, 35},
      {Obj_ButtonFieldRank_IN, {285, -498}, {125, 70}, 35},
      {Obj_ButtonResearchPurchase_IN, Obj_ButtonResearchPurchase_IN->position.xy(), {400, 70}, 39},
      {Obj_ButtonResearch_Select, {-120, -587}, {200, 70}, 42},
      {Obj_ButtonResearch_Cancel, {120, -587}, {200, 70}, 42},
      {Obj_ButtonBook[kBookItems], {-235, 440}, {136, 64}, 32},
      {Obj_ButtonBook[kBookAbilities], {-90, 440}, {142, 64}, 32},
      {Obj_ButtonBook[kBookMagic], {58, 440}, {142, 64}, 32},
      {Obj_ButtonBook[kBookArtifacts], {217, 440}, {164, 64}, 32},
  };
  for (const auto& [button, at, size, font_size] : buttons) {
    Place(*button, at);
    Resize(*button, size, font_size);
  }

  // These texts keep their boxes and change only in letter size.
  const std::pair<Text*, int> font_sizes[] = {
      {Text_JournalExplain, 24},
      {Text_ArtifactDetail_Effect, 20},
      {Array_TextLanguage_AutoSave[3], 50},
      {Array_TextLanguage_AutoSave[4], 50},
      {Text_AreaName, 42},
      {Array_TextLanguage_Area[1], 58},
      {Array_TextLanguage_Area[2], 19},
      {Text_ResearchName, 45},
      {Array_TextLanguage_Option[9], 33},
      {Array_TextLanguage_Option[10], 33},
      {Array_TextLanguage_Option[11], 33},
      {Array_TextLanguage_Journal[2], 32},
      {Array_TextLanguage_Journal[3], 32},
      {Array_TextLanguage_Exit[1], 28},
  };
  for (const auto& [text, font_size] : font_sizes) text->font_size = font_size;
  Text_JournalExplain->line_spacing = 1.6f;

  // The second area label and the research name are also in the table above, which sets their
  // size; only their place is set here.
  Place(Array_TextLanguage_Area[2]->object(), {0, -363});
  Place(Array_TextLanguage_Area[3]->object(), {0, -414});
  Place(Array_TextLanguage_Area[4]->object(), {0, -445});
  Place(Text_ResearchName->object(), {0, 35});
}

}  // namespace spelltide
