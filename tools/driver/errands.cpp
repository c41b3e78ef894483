/*
 * Walks the game from screen to screen by finding buttons, tapping them and running frames until
 * the next state shows. StartBattle begins with ReachMenu, unlocks what it needs in the DB
 * statics, loads the menu again if that changed anything, and ends in AwaitBattle. Learn works
 * only while a battle scene is up, and FinishBattle leads from there back to ReachMenu. A wait
 * that outlasts its time limit throws, as does a required press that is blocked.
 */
#include "driver/errands.h"

#include "abilities/ability_manager.h"
#include "abilities/ability_rows.h"
#include "battle/battle_manager.h"
#include "database/gpgs_manager.h"
#include "driver/bot.h"
#include "driver/fields.h"
#include "engine/ui.h"
#include "menu/main_menu.h"

namespace spelltide {
namespace {

using Menu = A_MainMenuInformation;

// The buttons that close what can lie over the pause panel and the result screen.
constexpr const char* kClosers[] = {"Obj_ButtonGameExit_OUT", "Obj_Button_ArtifactDetailA_OUT",
                                    "Obj_Button_ArtifactDetailB_OUT", "Obj_ButtonAbilityShow_OUT",
                                    "Obj_ButtonArtifactShow_OUT"};

// FindObject falls back on a hidden object when no shown one has the name, so finding it is not
// enough.
bool IsShown(HeadlessGame& game, const std::string& path) {
  const Object* object = game.FindObject(path);
  return object && object->live();
}

bool InScene(HeadlessGame& game, std::string_view name) { return game.engine().scene_name() == name; }

// Tells whether the menu, as it was built, lacks either.
bool Grant(HeadlessGame& game, int class_id, int area) {
  // All three answers are taken before the grants below change the data they come from. The button
  // is asked as well as the list, since it can still be locked when the class is already listed.
  const bool lacks_class = !Contains(DB::List_AbilityClassObtain, class_id);
  const bool locked = !game.FindObject("Obj_FieldClass/" + std::to_string(class_id))->Get<Button>()->interactable;
  const bool lacks_area = area > DB::Game_AreaMaxNum;
  if (lacks_class) DB::List_AbilityClassObtain.push_back(class_id);
  // Area 3, for example, is opened through index 2, whose progress is set to the goal in row 2 of
  // the table.
  if (lacks_area) DB::Array_JournalProgress[area - 1] = DB::Dictionary_Explain.Int(area - 1, col::kJournalGoalA);
  // Points are only ever raised to the fee, and this alone does not ask for the menu to be loaded
  // again.
  if (area == Menu::kSpecialArea) DB::Game_Point = std::max(DB::Game_Point, Menu::kSpecialAreaFee);
  return lacks_class || locked || lacks_area;
}

}  // namespace

void ReachMenu(HeadlessGame& game) {
  if (InScene(game, scene_name::kBattleField)) throw std::runtime_error("a battle is on: finish it first");
  // The test comes before the first frame, so a call made when the menu is already open returns at
  // once.
  game.RunUntil("the menu", 60, [&] {
    if (!InScene(game, scene_name::kMainMenu)) return false;
    game.TryPress("Obj_ButtonIntro");
    return DB::Game_IsIntro && !IsShown(game, "Obj_ButtonIntro") && !IsShown(game, "Obj_Fade");
  });
}

void StartBattle(HeadlessGame& game, int class_id, int area) {
  if (class_id < row::kFirstClass || class_id > row::kLastClass || area < 1 || area > row::kAreas) {
    throw std::runtime_error("the classes are 91 to 114 and the areas 1 to 8");
  }
  ReachMenu(game);
  if (Grant(game, class_id, area)) {
    // The menu shows what there was when it opened.
    game.The<Z_GPGSManager>().SaveLocalData();
    game.engine().LoadScene(scene_name::kMainMenu);
    // The old menu has the same scene name, and ReachMenu tests before it runs a frame, so the
    // load is given a frame first.
    game.RunFrame();
    ReachMenu(game);
  }

  // Any of these panels may have been left open. TryPress passes over those that are not.
  for (const char* button :
       {"Obj_ButtonAutoSave_OUT", "Obj_ButtonFieldAreaSpecialSheet_OUT", "Obj_ButtonFieldArea_OUT"})
    game.TryPress(button);
  if (!IsShown(game, "Obj_FieldClass")) game.Press("Obj_ButtonFieldClass_IN");
  if (ReadField(game.scene(), "SelectClassID") != class_id) game.Press("Obj_FieldClass/" + std::to_string(class_id));
  // The loop below taps an arrow until the area matches. Press throws if that arrow is disabled,
  // so it does not tap in vain.
  game.Press("Obj_ButtonFieldArea_IN");
  while (DB::Game_AreaID != area) game.Press(DB::Game_AreaID < area ? "Obj_ButtonAreaMoveR" : "Obj_ButtonAreaMoveL");
  game.Press("Obj_ButtonAreaStart");
  if (area == Menu::kSpecialArea) game.Press("Obj_ButtonFieldAreaSpecialSheet_Start");
  AwaitBattle(game);
}

void AwaitBattle(HeadlessGame& game) {
  // The scene name must be tested first, because The throws where there is no battle manager.
  game.RunUntil("the battle to open", 30,
                [&] { return InScene(game, scene_name::kBattleField) && game.The<C_Battle_Manager>().StartStopGame; });
}

void Learn(HeadlessGame& game, int id) {
  // Called only for its exception, which outside a battle comes before any list has been changed.
  game.The<C_Battle_Manager>();
  if (id < 1 || id >= DB::Dictionary_Ability.size()) throw std::runtime_error("the ability table has no such row");
  DB::List_AllyAbilityLearn.push_back(id);
  RemoveFirst(DB::List_AllyAbilityCorePossible, id);
  // The possible list can hold a row several times, and one copy goes with each call. With two
  // copies left, the first call records nothing and the second records the mastery.
  if (RemoveFirst(DB::List_AllyAbilityPossible, id) && IsSpell(id) && !Contains(DB::List_AllyAbilityPossible, id)) {
    V_Ability_Manager::RecordMastery(id);
  }
  game.The<V_Ability_Manager>().AbilityStatApply(V_Ability_Manager::ApplyType::AfterChoice);
}

void LearnEverySpell(HeadlessGame& game) {
  for (const int id : DB::AbilityRows(1, row::kBasicCount)) {
    // The number of times a row is learned is its level. A spell of five levels learned twice is
    // learned three times more, and a row that is no spell has a limit of 0 and is skipped.
    const int levels = IsSpell(id) ? DB::Dictionary_Ability.Int(id, col::kMaxLevel) : 0;
    while (std::ranges::count(DB::List_AllyAbilityLearn, id) < levels) Learn(game, id);
  }
}

void FinishBattle(HeadlessGame& game) {
  // Otherwise the Guardian would go on refilling the mage's life.
  game.invincible = false;
  game.HoldStick({});
  Bot bot(game);
  game.RunUntil("the result screens to end", 300, [&] {
    if (!InScene(game, scene_name::kBattleField)) return true;
    for (const char* button : kClosers) {
      // One tap for each test: the tap runs frames, after which the scene may be another, so
      // everything is looked up anew.
      if (game.TryPress(button)) return false;
    }
    if (C_Battle_Manager::Battle_IsPlay) {
      if (!game.TryPress("Obj_ButtonStopGiveUp") && !bot.TakeChoice())
        game.engine().Push({InputEvent::Kind::Background});
      return false;
    }
    for (const Object* button : game.Pressable(*game.FindObject("Results"))) {
      // These open the panels that the closers shut, so pressing them would send the walk round in
      // circles.
      if (button->name().find("Show_IN") != std::string::npos) continue;
      game.Press(*button);
      break;
    }
    return false;
  });
  ReachMenu(game);
}

}  // namespace spelltide
