/*
 * Builds the object trees of the ability and artifact sheets, and hands their pictures and texts
 * to the components that use them. The sheet templates are functions that run on each new copy,
 * while equipment slots and detail panels are built on the spot. Managers are kept by pointer or
 * reference, so they must outlive what is built here. Font sizes depend on the language at the
 * moment of building, not when a template is made.
 */
#include "scenes/ability_widgets.h"

#include "abilities/ability_manager.h"
#include "abilities/ability_sheet.h"
#include "abilities/artifact_manager.h"
#include "abilities/artifact_show.h"
#include "database/database.h"
#include "scenes/flourishes.h"

namespace spelltide {
namespace {

constexpr Vec2 kOptionSheetSize{290, 400};
// From centre to centre. With sheets of 176 by 220 this leaves gaps of 19 across and 14 down.
constexpr Vec2 kEquipmentPitch{195, 234};

// What both kinds of ability sheet share. The object goes inactive before its component is added,
// so that the caller can fill in the remaining fields before the sheet is first activated. The
// button refers to the component on its own object.
X_Select_Ability& AddAbilityCard(Object& object, Vec2 size, V_Ability_Manager* abilities) {
  object.SetActive(false);
  object.size = size;
  object.Add<Image>(UiSprite("Card"));
  X_Select_Ability& sheet = object.Add<X_Select_Ability>();
  object.Add<Button>([&sheet] { sheet.Button_SelectAbility(); });
  sheet.Script_AbilityManager = abilities;
  return sheet;
}

// The portrait starts without a picture. Halo and ring are handed over as the sheet's accent, but
// the dark disc is not.
void AddPortrait(X_Select_Ability& sheet, Vec2 at, float size) {
  const PortraitRing picture = AddPortraitRing(sheet.object(), "Img_AbilityPortrait", at, size);
  sheet.Img_AbilityPortrait = picture.portrait;
  sheet.Img_Accent = {picture.halo, picture.ring};
}

void AddRule(Object& parent, Vec2 at, float width) {
  AddImage(parent, "Rule", UiSprite("White"), at, {width, 2}, palette::kBrass.WithAlpha(0.22f));
}

// Adds no button, because the callers put it in different places: a sheet from the template
// carries its own, an equipment slot has it on the holder.
X_Select_Artifact& AddArtifactCard(Object& object, V_Artifact_Manager* artifacts, V_ArtifactShow* artifact_show) {
  const Vec2 size = object.size = kArtifactSheetSize;
  X_Select_Artifact& sheet = object.Add<X_Select_Artifact>();
  sheet.Script_ArtifactManager = artifacts;
  sheet.Script_ArtifactShow = artifact_show;
  sheet.Img_Back = &AddImage(object, "Img_Back", UiSprite("Plate"), {}, size);
  sheet.Img_Frame = &AddImage(object, "Img_Frame", UiSprite("Frame"), {}, size);
  sheet.Img_ArtifactPortrait = &AddPicture(object, "Img_ArtifactPortrait", nullptr, {0, 24}, {144, 144});
  sheet.Text_ArtifactName =
      &AddParagraph(object, "Text_ArtifactName", {0, -72}, {size.x - 24, 56}, DB::IsKorean() ? 20 : 22);
  // Halo and check mark are children of this frame, so switching this one object shows or hides
  // all three.
  sheet.Obj_Chosen = &AddImage(object, "Obj_Chosen", UiSprite("Frame"), {}, size, palette::kGold).object();
  AddPicture(*sheet.Obj_Chosen, "Halo", UiSprite("Glow"), {0, 24}, {170, 170}, palette::kGold.WithAlpha(0.3f));
  AddPicture(*sheet.Obj_Chosen, "Mark", UiSprite("IconCheck"), {0, -68}, {52, 52}, palette::kGold);
  sheet.SetChosen(false);
  return sheet;
}

}  // namespace

// Added from back to front, each part a factor of `size`. At 164 the halo is about 279 across, the
// disc 153 and the portrait 141, which leaves a dark rim of some 6 around the portrait.
PortraitRing AddPortraitRing(Object& parent, std::string_view portrait_name, Vec2 at, float size, Color hue) {
  const Vec2 box{size, size};
  Image& halo = AddPicture(parent, "Halo", UiSprite("Glow"), at, box * 1.7f, hue.WithAlpha(0.42f));
  AddPicture(parent, "Disc", UiSprite("Disc"), at, box * 0.93f, palette::kInk);
  Image& portrait = AddPicture(parent, portrait_name, nullptr, at, box * 0.86f);
  return {&halo, &AddPicture(parent, "Ring", UiSprite("Ring"), at, box, hue), &portrait};
}

Template AbilitySheetTemplate(V_Ability_Manager* abilities) {
  return [abilities](Object& object) {
    const bool korean = DB::IsKorean();
    X_Select_Ability& sheet = AddAbilityCard(object, kAbilitySheetSize, abilities);
    sheet.Obj_RareFrame =
        &AddImage(object, "Obj_RareFrame", UiSprite("Frame"), {}, kAbilitySheetSize, palette::kTide).object();
    // The portrait spans -302 to -138 across. The texts keep to -110 to 300: the name ends at 180
    // and the level starts at 184, so widening either makes them overlap.
    AddPortrait(sheet, {-220, 0}, 164);
    sheet.Text_AbilityName =
        &AddLabel(object, "Text_AbilitySheet_Name", {35, 58}, {290, 50}, korean ? 30 : 29, White(), Align::Start);
    sheet.Text_AbilityLevel =
        &AddLabel(object, "Text_AbilityLevel", {242, 58}, {116, 40}, 26, palette::kGold, Align::End);
    AddRule(object, {95, 30}, 410);

    Text& effect = AddLabel(object, "Text_AbilitySheet_Effect", {95, -38}, {410, 110}, korean ? 23 : 24,
                            palette::kParchment, Align::Start);
    effect.line_spacing = korean ? 1.42f : 1.33f;
    effect.vertical = Align::Start;
    sheet.Text_AbilityEffect = &effect;
    sheet.Obj_AbilityEffect = &effect.object();
  };
}

Template OptionSheetTemplate(V_Ability_Manager* abilities) {
  return [abilities](Object& object) {
    const bool korean = DB::IsKorean();
    X_Select_Ability& sheet = AddAbilityCard(object, kOptionSheetSize, abilities);
    AddPortrait(sheet, {0, 98}, 164);
    sheet.Text_AbilityName =
        &AddLabel(object, "Text_AbilityChSheet_Name", {0, -10}, {256, 42}, korean ? 27 : 25, White());
    sheet.Text_AbilityLevel = &AddLabel(object, "Text_AbilityLevel", {0, -46}, {240, 30}, 20);
    AddRule(object, {0, -70}, 220);

    Text& effect = AddParagraph(object, "Text_AbilityChSheet_Effect", {0, -130}, {262, 110}, korean ? 22 : 20);
    effect.line_spacing = 1.45f;
    sheet.Text_AbilityEffect = &effect;
    sheet.Obj_AbilityEffect = &effect.object();
    // Centred on the same spot as the effect text, so the two are meant to be shown in turn. The
    // sheet gets both objects for that.
    Text& complete = AddLabel(object, "Obj_AbilityEffect_Master", {0, -130}, {250, 50}, 32, palette::kGold);
    complete.text = DB::Label(col::kBattleInformation, 22);
    sheet.Obj_AbilityEffect_Master = &complete.object();
  };
}

Template ArtifactSheetTemplate(V_Artifact_Manager* artifacts, V_ArtifactShow* artifact_show) {
  return [artifacts, artifact_show](Object& object) {
    object.SetActive(false);
    X_Select_Artifact& sheet = AddArtifactCard(object, artifacts, artifact_show);
    object.Add<Button>([&sheet] { sheet.Button_Select(); });
  };
}

// Slots count from 1, three to a row. Slot 1 lies at (-195, 117) from `at`, and slot 5, with 4 % 3
// - 1 = 0, at (0, -117).
EquipmentSheets AddEquipment(Object& parent, Vec2 at, V_Artifact_Manager* artifacts, V_ArtifactShow* artifact_show) {
  EquipmentSheets sheets;
  for (int slot = sheets.kFirst; slot <= sheets.kLast; ++slot) {
    // A sheet's name changes with what it holds, so the button is a holder that keeps the slot's.
    const Vec2 offset{((slot - 1) % 3 - 1) * kEquipmentPitch.x, (slot <= 3 ? 0.5f : -0.5f) * kEquipmentPitch.y};
    Object& holder = AddGroup(parent, "Obj_Artifact_Equip0" + std::to_string(slot), at + offset, kArtifactSheetSize);
    X_Select_Artifact& sheet = AddArtifactCard(holder.NewChild("0"), artifacts, artifact_show);
    holder.Add<Button>([&sheet] { sheet.Button_Select(); });
    sheet.SheetTagInt = slot;
    sheets[slot] = &sheet;
  }
  return sheets;
}

// The sigil is added first, to lie behind the portrait. All offsets hang on `y`: at 170 the effect
// text is centred on -86 and ends at -124.
ArtifactDetail AddArtifactDescription(Object& screen, const std::string& stem, float y) {
  const bool korean = DB::IsKorean();
  Image& sigil = AddPicture(screen, "Sigil", UiSprite("Sigil"), {0, y}, {260, 260}, White(0.4f));
  KeepTurning(sigil, 8);
  const PortraitRing picture = AddPortraitRing(screen, "Img_" + stem + "_Portrait", {0, y}, 180);
  const ArtifactDetail detail{
      .Obj_Panel = &screen,
      .Text_Name = &AddLabel(screen, "Text_" + stem + "_Name", {0, y - 154}, {540, 58}, korean ? 38 : 44),
      .Text_Grade = &AddLabel(screen, "Text_" + stem + "_Grade", {0, y - 198}, {300, 34}, korean ? 22 : 26),
      .Text_Effect = &AddParagraph(screen, "Text_" + stem + "_Effect", {0, y - 256}, {570, 76}, korean ? 22 : 20),
      .Img_Portrait = picture.portrait,
      .Img_Accent = {&sigil, picture.halo, picture.ring},
  };
  detail.Text_Effect->line_spacing = 1.55f;
  return detail;
}

// The detail's Obj_Panel is the whole dialog, not the child named Panel. That backing spans -295
// to 335, and a button 80 high at kArtifactDialogButtonY reaches up to -175, clear of the effect
// text.
ArtifactDetail AddArtifactDialog(Object& parent, const std::string& stem) {
  Object& dialog = AddModal(parent, "Obj_Field" + stem);
  AddPanel(dialog, "Panel", {0, 20}, {620, 630});
  return AddArtifactDescription(dialog, stem, 170);
}

// Fills in the show's own fields, replacing any earlier detail there. The button calls back into
// `artifact_show`, which must therefore live as long as the dialog.
Object& AddArtifactDetail(Object& parent, V_ArtifactShow& artifact_show) {
  artifact_show.ArtifactDetailB = AddArtifactDialog(parent, "ArtifactDetailB");
  Object& dialog = *artifact_show.ArtifactDetailB.Obj_Panel;
  artifact_show.Obj_Button_ArtifactDetailB_OUT =
      &AddBattleButton(dialog, "Obj_Button_ArtifactDetailB_OUT", 4, {0, kArtifactDialogButtonY}, {240, 80}, 34,
                       [&artifact_show] { artifact_show.Button_ArtifactDetail_OUT(); });
  return dialog;
}

}  // namespace spelltide
