// The screens that show what the player holds: the artifact choice, the two views and the artifact details over them.
#include "abilities/ability_manager.h"
#include "abilities/ability_show.h"
#include "abilities/artifact_manager.h"
#include "abilities/artifact_show.h"
#include "abilities/sheet_column.h"
#include "database/database.h"
#include "scenes/ability_widgets.h"
#include "scenes/battle_scene.h"
#include "scenes/flourishes.h"

namespace spelltide {
namespace {

constexpr Vec2 kViewCloseAt{0, -490}, kViewCloseSize{280, 84};
constexpr float kViewHeadingY = 520;

void BuildArtifactChoice(const BattleScene& battle) {
  const bool korean = DB::IsKorean();
  V_Artifact_Manager& manager = *battle.artifacts;
  Object& screen = AddPage(*battle.choices, "Obj_CanvasArtifact");
  AddMotes(screen, palette::kGold);
  battle.abilities->Obj_CanvasArtifact = &screen;

  Text& heading = AddHeading(screen, "Text_Title", 566);
  heading.text = DB::Label(col::kBattleInformation, 14);
  heading.font_size = korean ? 50 : 55;
  manager.ArtifactObtain = AddArtifactDescription(screen, "ArtifactObtain", 378);
  AddLabel(screen, "Text_Hint", {0, 48}, {620, 34}, korean ? 23 : 24, palette::kGold).text =
      DB::Label(col::kBattleInformation, 15);
  manager.Obj_Artifact_Equip = AddEquipment(screen, {0, -206}, &manager, battle.artifact_show);

  const Vec2 size = korean ? Vec2{220, 80} : Vec2{200, 80};
  const int font_size = korean ? 36 : 45;
  manager.Obj_Button_ArtifactSelect = &AddBattleButton(
      screen, "Obj_Button_ArtifactSelect", 17, {-120, -500}, size, font_size,
      [&manager] { manager.Button_ArtifactSelect(); }, ButtonLook::Primary);
  manager.Obj_Button_ArtifactIgnore = &AddBattleButton(screen, "Obj_Button_ArtifactIgnore", 18, {120, -500}, size,
                                                       font_size, [&manager] { manager.Button_ArtifactIgnore(); });
}

void BuildAbilityView(const BattleScene& battle) {
  V_AbilityShow& view = *battle.ability_show;
  Object& screen = AddPage(*battle.views, "Obj_FieldAbilityShow");
  AddHeading(screen, "Text_Title", kViewHeadingY).text = DB::Label(col::kBattleInformation, 1);
  view.Script_SoundManager = battle.sound;
  view.Obj_Ability = AbilitySheetTemplate(battle.abilities);
  view.Obj_FieldAbilityShow = &screen;
  view.Obj_FieldAbilityContent =
      AddScrollArea(screen, "Scroll", "Obj_FieldAbilityContent", {0, 20}, {660, kSheetColumnHeight}).content;
  view.Obj_FieldAbility = &AddGroup(*view.Obj_FieldAbilityContent, "Obj_FieldAbility");
  view.Obj_ButtonAbilityShow_OUT = &AddBattleButton(screen, "Obj_ButtonAbilityShow_OUT", 4, kViewCloseAt,
                                                    kViewCloseSize, 38, [&view] { view.Button_AbilityShow_OUT(); });
}

void BuildArtifactView(const BattleScene& battle) {
  V_ArtifactShow& view = *battle.artifact_show;
  Object& screen = AddPage(*battle.views, "Obj_FieldArtifactShow");
  AddHeading(screen, "Text_Title", kViewHeadingY).text = DB::Label(col::kBattleInformation, 2);
  AddPicture(screen, "Sigil", UiSprite("Sigil"), {0, 20}, {860, 860}, palette::kBrass.WithAlpha(0.14f));
  view.Script_SoundManager = battle.sound;
  view.Script_AbilityManager = battle.abilities;
  view.Obj_FieldArtifactShow = battle.abilities->Obj_FieldArifactShow = &screen;
  view.Obj_Artifact_Equip = AddEquipment(screen, {0, 20}, battle.artifacts, &view);
  view.Obj_Button_ArtifactShow_OUT = &AddBattleButton(screen, "Obj_ButtonArtifactShow_OUT", 4, kViewCloseAt,
                                                      kViewCloseSize, 38, [&view] { view.Button_ArtifactShow_OUT(); });
}

void BuildAbandonDialog(const BattleScene& battle) {
  V_Artifact_Manager& manager = *battle.artifacts;
  manager.ArtifactDetailA = AddArtifactDialog(*battle.views, "ArtifactDetailA");
  Object& dialog = *manager.ArtifactDetailA.Obj_Panel;
  battle.artifact_show->Obj_FieldArtifactDetailA = &dialog;
  manager.Obj_Button_ArtifactDetailA_Abandon =
      &AddBattleButton(dialog, "Obj_Button_ArtifactDetailA_Abandon", 16, {-130, kArtifactDialogButtonY}, {230, 80}, 34,
                       [&manager] { manager.Button_ArtifactDetail_Abandon(); });
  LabelOf(*manager.Obj_Button_ArtifactDetailA_Abandon).color = palette::kDanger;
  manager.Obj_Button_ArtifactDetailA_OUT =
      &AddBattleButton(dialog, "Obj_Button_ArtifactDetailA_OUT", 4, {130, kArtifactDialogButtonY}, {230, 80}, 34,
                       [&manager] { manager.Button_ArtifactDetail_OUT(); });
}

}  // namespace

void BuildInventoryScreens(const BattleScene& battle) {
  battle.artifacts->Script_SoundManager = battle.sound;
  battle.artifacts->Script_AbilityManager = battle.abilities;
  battle.artifacts->Script_ArtifactShow = battle.artifact_show;

  BuildArtifactChoice(battle);
  BuildAbilityView(battle);
  BuildArtifactView(battle);
  BuildAbandonDialog(battle);
  AddArtifactDetail(*battle.views, *battle.artifact_show);
}

}  // namespace spelltide
