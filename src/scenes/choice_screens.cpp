// The mana bar, and the screens on which an ability is chosen: level-up, characteristic and combination.
#include "abilities/ability_manager.h"
#include "abilities/ability_rows.h"
#include "abilities/ingredient_button.h"
#include "battle/battle_manager.h"
#include "scenes/ability_widgets.h"
#include "scenes/battle_scene.h"
#include "scenes/flourishes.h"

namespace spelltide {
namespace {

constexpr float kManaBarHeight = 16;
// The grid in BuildCombinationScreen is centred with 2.5, half of one less than this number, so
// the two must change together.
constexpr int kIngredientsPerRow = 6;

void BuildManaBar(Object& hud, V_Ability_Manager& manager) {
  // The canvas has its origin in the middle, so half the height less half the bar puts the bar's
  // upper edge on the screen's. For a height of 1280 the centre would be at 632.
  const Vec2 at{0, (kScreenSize.y - kManaBarHeight) / 2}, size{kScreenSize.x, kManaBarHeight};
  AddImage(hud, "Img_ManaBar_Back", UiSprite("ManaBarBack"), at, size);
  // Front and back share place and size, so the growing fill covers the back exactly. It starts
  // empty.
  manager.Img_ManaBar_Front = &AddImage(hud, "Img_ManaBar_Front", UiSprite("ManaBar"), at, size);
  manager.Img_ManaBar_Front->fill_amount = 0;
  manager.Sprite_ManaBar_Max = UiSprite("ManaBarMax");
}

// The light and the rule that go with a title at `y`.
Object& AddTitleDress(Object& parent, std::string_view name, float y, Color hue) {
  // The group stays at the parent's origin and `y` goes to its children, so a label added to the
  // group later can use the same coordinates as the title.
  Object& group = AddGroup(parent, name);
  AddImage(group, "Halo", UiSprite("Glow"), {0, y}, {760, 250}, hue.WithAlpha(0.26f));
  AddDivider(group, {0, y - 52}, 460);
  return group;
}

// One canvas serves both the ordinary choice and the characteristic one. Each has its own title
// dress and extra line, at the same height, while the title label is shared. Neither dress is
// hidden here, so showing just one is left to the manager.
void BuildAbilityChoice(Object& layer, V_Ability_Manager& manager) {
  constexpr float kTitleY = 420;
  const bool korean = DB::IsKorean();
  Object& canvas = AddModal(layer, "Obj_CanvasAbility", 0.88f);
  // At 3 degrees a second a full turn takes two minutes.
  KeepTurning(AddPicture(canvas, "Sigil", UiSprite("Sigil"), {}, {1120, 1120}, palette::kTide.WithAlpha(0.07f)), 3);
  AddImage(canvas, "ClockShade", UiSprite("Glow"), {0, 572}, {1100, 300}, palette::kInk);
  manager.Obj_CanvasAbility = &canvas;

  // The titles and the skip button rise with the sheets when there are four.
  Object& field = AddGroup(canvas, "Obj_FieldAbility");
  manager.Obj_FieldAbility = &field;
  manager.Obj_AbilityTitle = &AddTitleDress(field, "Obj_AbilityTitle", kTitleY, palette::kTide);
  // It hangs under the dress, so hiding the dress hides the level line too.
  Object& level_line = AddGroup(*manager.Obj_AbilityTitle, "Obj_AbilityCharacterLevel");
  manager.Text_CharacterLevel =
      &AddLabel(level_line, "Text_CharacterLevel", {0, kTitleY - 88}, {500, 44}, korean ? 28 : 32);
  manager.Obj_AbilityChTitle = &AddTitleDress(field, "Obj_AbilityChTitle", kTitleY, Color::Hex(0x40FF70));
  Object& spell_line = AddGroup(*manager.Obj_AbilityChTitle, "Obj_AbilityChExplain");
  manager.Text_AbilityChExplain =
      &AddLabel(spell_line, "Text_AbilityChExplain", {0, kTitleY - 86}, {500, 46}, korean ? 30 : 34);
  // Added after both dresses, so that it lies over either halo.
  manager.Text_AbilityTitle = &AddLabel(field, "Text_AbilityTitle", {0, kTitleY + 4}, {620, 96}, korean ? 62 : 72);

  manager.Obj_ButtonAbilityExit = &AddButton(field, "Obj_ButtonAbilityExit", {}, {440, 70}, korean ? 24 : 28,
                                             [&manager] { manager.Button_AbilityExit(); });
  manager.Text_AbilityExit = &LabelOf(*manager.Obj_ButtonAbilityExit);
  manager.Text_AbilityExit->color = palette::kMana;

  // Being the last child of the canvas, it covers the field and also anything that is put into the
  // field later.
  manager.Img_LimitGround = &Hidden(AddCover(canvas, "Obj_LimitGround", White(0)));
}

// Makes one round button for a spell, named after its number, and gives its component the pictures
// and the label that it has to change.
X_Select_AbilityFunction& AddIngredient(Object& screen, int spell, Vec2 at, V_Ability_Manager& manager) {
  // Dividing by the resting scale cancels the scaling two lines below, so the button measures 104
  // at rest. With a resting scale of 0.8 the size would be 130, and 130 times 0.8 is 104.
  constexpr float kSize = 104 / X_Select_AbilityFunction::kRestScale;
  Object& object = AddGroup(screen, std::to_string(spell), at, {kSize, kSize});
  object.SetScale(X_Select_AbilityFunction::kRestScale);
  X_Select_AbilityFunction& ingredient = object.Add<X_Select_AbilityFunction>();
  // The reference stays good because the component sits on the same object as the button.
  object.Add<Button>([&ingredient] { ingredient.Button_Select(); });

  const PortraitRing picture = AddPortraitRing(object, "Img_Portrait", {}, kSize);
  picture.portrait->sprite = DB::SpriteList_AbilityPortrait[spell];
  ingredient.Script_AbilityManager = &manager;
  ingredient.Img_Portrait = picture.portrait;
  ingredient.Img_Ring = picture.ring;
  ingredient.Img_Halo = picture.halo;
  // Beside the button, whose scale would blur it.
  ingredient.Text_Name = &AddLabel(screen, "Text_Name", at + Vec2{0, -66}, {110, 26}, DB::IsKorean() ? 17 : 19);
  ingredient.Text_Name->text = AbilityName(spell);
  return ingredient;
}

// One of the three states of the panel above the ingredients.
PortraitRing AddCombinationState(Object& panel, int state, Color hue, V_Ability_Manager& manager) {
  // The state gives both the names and the array slot: state 2 makes "Field_AbilityFunction02" and
  // fills slot 2. The single zero in the stem suits states of one digit. Slot 0 is not filled
  // here.
  const std::string stem = "AbilityFunction0" + std::to_string(state);
  Object& field = *(manager.Field_AbilityFunction[state] = &AddGroup(panel, "Field_" + stem));
  KeepTurning(AddPicture(field, "Sigil", UiSprite("Sigil"), {0, 112}, {220, 220}, hue.WithAlpha(0.4f)), 8);
  return AddPortraitRing(field, "Img_" + stem + "_Portrait", {0, 112}, 152, hue);
}

// Both helpers below look up the group of their state in the manager, so AddCombinationState must
// have run for a state before a name or a prompt is added to it.
void BuildCombinationPanel(Object& screen, V_Ability_Manager& manager) {
  const bool korean = DB::IsKorean();
  Object& panel = AddPanel(screen, "Panel", {0, 240}, {660, 500});
  const auto add_name = [&](int state, std::string_view name) {
    return &AddLabel(*manager.Field_AbilityFunction[state], name, {0, -22}, {560, 54}, korean ? 36 : 42,
                     palette::kGold);
  };
  const auto add_prompt = [&](int state, int row) {
    AddLabel(*manager.Field_AbilityFunction[state], "Text_Prompt", {0, -110}, {560, 44}, korean ? 26 : 32).text =
        DB::Label(col::kBattleInformation, row);
  };

  // The first state shows a fixed picture, so no pointer to it is kept. The other two keep theirs,
  // because their picture depends on the spells chosen.
  AddCombinationState(panel, 1, palette::kFaded, manager).portrait->sprite =
      DB::SpriteList_AbilityPortrait[row::kCombinationOffer];
  add_prompt(1, 10);

  manager.Img_AbilityFunction02_Portrait = AddCombinationState(panel, 2, palette::kGold, manager).portrait;
  manager.Text_AbilityFunction02_Name = add_name(2, "Text_AbilityFunction02_Name");
  add_prompt(2, 11);

  manager.Img_AbilityFunction03_Portrait = AddCombinationState(panel, 3, palette::kTide, manager).portrait;
  manager.Text_AbilityFunction03_Name = add_name(3, "Text_AbilityFunction03_Name");
  Object& result = *manager.Field_AbilityFunction[3];
  // The ingredients flank the result at its own height, the first on the left. The result reaches
  // 76 from the centre and the ingredients begin at 142, which leaves 66 between the rings.
  manager.Img_AbilityFunction03_Ingredient = {
      AddPortraitRing(result, "FirstIngredient", {-190, 112}, 96, palette::kGold).portrait,
      AddPortraitRing(result, "SecondIngredient", {190, 112}, 96, palette::kGold).portrait};
  manager.Text_AbilityFunction03_Explain =
      &AddLabel(result, "Text_AbilityFunction03_Explain", {0, -62}, {560, 32}, korean ? 22 : 24, palette::kTide);
  manager.Text_AbilityFunction03_Effect =
      &AddLabel(result, "Text_AbilityFunction03_Effect", {0, -164}, {580, 156}, korean ? 23 : 24);
  // Text of any length then starts at the top of the box instead of shifting with its number of
  // lines.
  manager.Text_AbilityFunction03_Effect->vertical = Align::Start;
  manager.Text_AbilityFunction03_Effect->line_spacing = korean ? 1.32f : 1.25f;
}

void BuildCombinationScreen(Object& layer, V_Ability_Manager& manager) {
  Object& screen = AddPage(layer, "Obj_CanvasAbilityFunction");
  manager.Obj_CanvasAbilityFunction = &screen;
  AddHeading(screen, "Text_Title", 568).text = DB::Label(col::kBattleInformation, 9);
  BuildCombinationPanel(screen, manager);

  // The last ingredient is included. The loop relies on the spell numbers running without a gap
  // between the two ends.
  for (int spell = manager.kFirstIngredient; spell <= manager.kLastIngredient; ++spell) {
    const int index = spell - manager.kFirstIngredient;
    const int column = index % kIngredientsPerRow, line = index / kIngredientsPerRow;
    const Vec2 at{(column - 2.5f) * 114, -86.0f - line * 146};
    // The slot is the spell's number and not its place in the grid, so the manager can find a
    // button from the spell alone.
    manager.Array_ButtonAbilityFunction[spell] = &AddIngredient(screen, spell, at, manager);
  }

  manager.Obj_ButtonAbilityFunction_Decision = &AddBattleButton(
      screen, "Obj_ButtonAbilityFunction_Decision", 12, {-140, -548}, {260, 96}, 40,
      [&manager] { manager.Button_AbilityFunction_Decision(); }, ButtonLook::Primary);
  manager.Obj_ButtonAbilityFunction_OUT =
      &AddBattleButton(screen, "Obj_ButtonAbilityFunction_OUT", 13, {140, -548}, {250, 86}, 40,
                       [&manager] { manager.Button_AbilityFunction_Exit(); });
}

}  // namespace

// The mana bar goes to the hud layer, and the two screens built here go to the choices layer, with
// the combination screen over the ability choice. The sheet recipes are stored in the battle
// manager but are tied to the ability manager.
void BuildChoices(const BattleScene& battle) {
  V_Ability_Manager& manager = *battle.abilities;
  manager.Script_SoundManager = battle.sound;
  manager.Script_AllyUnit = battle.player;
  manager.Script_ArtifactManager = battle.artifacts;
  battle.manager->Obj_AbilitySheet = AbilitySheetTemplate(&manager);
  battle.manager->Obj_AbilityChSheet = OptionSheetTemplate(&manager);

  BuildManaBar(*battle.hud, manager);
  BuildAbilityChoice(*battle.choices, manager);
  BuildCombinationScreen(*battle.choices, manager);
  BuildInventoryScreens(battle);
}

}  // namespace spelltide
