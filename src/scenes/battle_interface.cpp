// What lies over the field all battle: the clock, the pause button and its panel, and the fades.
#include "abilities/ability_show.h"
#include "abilities/artifact_show.h"
#include "battle/battle_manager.h"
#include "scenes/battle_scene.h"
#include "scenes/quit_dialog.h"
#include "scenes/widgets.h"

namespace spelltide {
namespace {

// The labels and the group go straight into the manager as pointers, so it can write the figures
// later without searching the scene by name. The shade is added before the clock and therefore
// lies beneath it.
void BuildHud(const BattleScene& battle) {
  C_Battle_Manager* manager = battle.manager;
  // Keeps the figures readable over a crowd.
  AddImage(*battle.hud, "ClockShade", UiSprite("Glow"), {0, 574}, {380, 150}, palette::kInk.WithAlpha(0.5f));
  manager->Text_Time = &AddLabel(*battle.hud, "Text_Time", {0, 574}, {260, 70}, 54);
  manager->Text_Time->shadow = true;
  // The handler copies the manager's pointer, because the local variable is gone by the time the
  // button is pressed.
  AddIconButton(*battle.hud, "Obj_ButtonStopGamePlay", "IconPause", {304, 572}, 64,
                [manager] { manager->Button_StopGamePlay(); });

  // Switching this group on or off takes its label along, which stands at the group's own centre.
  Object& points = AddGroup(*battle.hud, "Obj_ItemCellObtain", {0, 110});
  manager->Text_ItemCellObtain = &AddLabel(points, "Text_ItemCellObtain", {}, {360, 60}, 42);
  manager->Text_ItemCellObtain->shadow = true;
  manager->Obj_ItemCellObtain = &points;
  points.SetActive(false);
}

// These two buttons answer to the show components and not to the battle manager, and each
// component keeps the pointer to its own button. The centres are 276 apart and each is 250 wide,
// which leaves a gap of 26.
void BuildViewButtons(const BattleScene& battle, Object& pause) {
  constexpr Vec2 kSize{250, 76};
  battle.ability_show->Obj_Button_AbilityShow_IN =
      &AddBattleButton(pause, "Obj_Button_AbilityShow_IN", 1, {-138, -84}, kSize, 34,
                       Calls(*battle.ability_show, &V_AbilityShow::Button_AbilityShow_IN));
  battle.artifact_show->Obj_Button_ArtifactShow_IN =
      &AddBattleButton(pause, "Obj_Button_ArtifactShow_IN", 2, {138, -84}, kSize, 34,
                       Calls(*battle.artifact_show, &V_ArtifactShow::Button_ArtifactShow_IN));
}

void BuildPausePanel(const BattleScene& battle) {
  C_Battle_Manager* manager = battle.manager;
  // This has to be a reference: slots 4, 5 and 6 are filled below, and in a copy they would be
  // lost to the manager.
  TextGroup& labels = manager->Array_TextLanguage_BattleInterface;
  Object& pause = AddModal(*battle.pause, "Obj_FieldStop", 0.7f);
  manager->Obj_FieldStop = &pause;

  AddPanel(pause, "Panel", {0, 40}, {620, 640});
  AddPicture(pause, "Sigil", UiSprite("Sigil"), {0, 98}, {250, 250}, palette::kTide.WithAlpha(0.1f));
  labels[6] = &AddLabel(pause, "Title", {0, 286}, {480, 80}, 60, palette::kGold);
  AddDivider(pause, {0, 234}, 460);
  manager->Text_Stop_CharacterLevel =
      &AddLabel(pause, "Text_Stop_CharacterLevel", {0, 160}, {480, 60}, 44, palette::kTide);
  manager->Text_Stop_Time = &AddLabel(pause, "Text_Stop_Time", {0, 94}, {480, 50}, 36);
  manager->Text_Stop_DeathCount = &AddLabel(pause, "Text_Stop_DeathCount", {0, 38}, {480, 50}, 36);
  BuildViewButtons(battle, pause);

  constexpr Vec2 kSize{250, 80};
  // The Korean text gets a smaller size because the buttons keep the same 250 by 80 in either
  // language.
  const int font_size = DB::IsKorean() ? 40 : 52;
  manager->Obj_ButtonStopExit = &AddButton(
      pause, "Obj_ButtonStopExit", {-138, -190}, kSize, font_size, [manager] { manager->Button_StopExit(); },
      ButtonLook::Primary);
  manager->Obj_ButtonStopGiveUp = &AddButton(pause, "Obj_ButtonStopGiveUp", {138, -190}, kSize, font_size,
                                             [manager] { manager->Button_StopGiveUp(); });
  // The labels belong to the buttons, so both buttons must exist before these slots can be filled.
  labels[4] = &LabelOf(*manager->Obj_ButtonStopExit);
  labels[5] = &LabelOf(*manager->Obj_ButtonStopGiveUp);
  labels[5]->color = palette::kDanger;

  manager->Obj_ButtonGameExit_IN = &AddBattleButton(pause, "Obj_ButtonGameExit_IN", 3, {0, -350}, {240, 64}, 28,
                                                    [manager] { manager->Button_GameExit_IN(); });
  LabelOf(*manager->Obj_ButtonGameExit_IN).color = palette::kFaded;
}

}  // namespace

// Within the pause layer the panel is added before the fade, so the fade is drawn over the panel.
void BuildBattleInterface(const BattleScene& battle) {
  C_Battle_Manager* manager = battle.manager;
  BuildHud(battle);
  BuildPausePanel(battle);

  // It lets the pointer through, so that the stick can be taken up before play resumes.
  manager->Img_FadeStop = &Hidden(AddOverlay(*battle.pause, "Obj_FadeStop", White(0)));
  // The fade starts both inactive and fully transparent, so it has to be switched on as well as
  // given an alpha before it shows.
  manager->Obj_FadeStop = &manager->Img_FadeStop->object();

  // Unlike the fade above, this one starts active and black, so the battle opens covered until its
  // alpha is lowered. Whatever joins the results layer afterwards is drawn over it.
  manager->Img_Fade = &AddCover(*battle.results, "Obj_Fade", Black());
  manager->Obj_Fade = &manager->Img_Fade->object();

  // The frontmost layer puts the dialog above the pause panel, from which it is asked for.
  AddQuitDialog(*battle.covers, *manager, Calls(*manager, &C_Battle_Manager::Button_GameExit_OUT),
                Calls(*manager, &C_Battle_Manager::Button_GameExit_ON));
}

}  // namespace spelltide
