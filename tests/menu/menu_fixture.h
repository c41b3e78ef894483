// The real game, standing at the title screen.
#pragma once

#include <initializer_list>

#include "database/gpgs_manager.h"
#include "database/journal.h"
#include "menu/main_menu.h"
#include "support/game_test.h"

namespace spelltide {

// Tests change DB directly and call Reenter to have the menu show it. Buttons and panels are
// addressed by object name, with a number after a slash for an entry in a list.
class MenuTest : public GameTest {
 protected:
  // Skips the intro.
  void Enter() {
    AwaitMenuScene();
    RunFrames(1);
    // Marks the intro as seen; this has to precede Reenter, which saves it.
    DB::Game_IsIntro = true;
    Reenter();
  }

  // Saves the progress as the test has set it, and builds the menu from that.
  void Reenter() {
    Find<Z_GPGSManager>().SaveLocalData();
    DB::Scene_Moving(scene_name::kMainMenu);
    RunFrames(1);
    Do("menu");
  }

  void Press(std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) game().Press(button);
  }
  // An empty obstacle means nothing is in the way. The object must exist, as the result of the
  // search is dereferenced.
  bool CanPress(const std::string& button) { return game().Obstacle(*game().FindObject(button)).empty(); }
  A_MainMenuInformation& menu() { return Find<A_MainMenuInformation>(); }

  static void CompleteJournal(int id) {
    // Sets the progress to exactly the goal, so one less is an unfinished entry.
    DB::Array_JournalProgress[id] = DB::Dictionary_Explain.Int(id, col::kJournalGoalA);
  }
  static int ResearchPrice(int point) { return DB::Dictionary_Explain.Int(point, col::kResearchPrice); }
  static int SubjectPrice(int subject) {
    return DB::Dictionary_Ability.Int(row::kSubjectOffset + subject, col::kRequiredLevel);
  }

  // Changes DB alone; call Reenter afterwards to rebuild the menu.
  static void UnlockEverything() {
    DB::List_AbilityClassObtain = IdRange(row::kFirstClass, row::kLastClass);
    for (const int first : kJournalParts) {
      for (const int id : JournalIds(first)) CompleteJournal(id);
    }
    DB::List_Book_CoreAbility = DB::AbilityRows(row::kFirstCore, row::kCoreCount);
    DB::List_Book_Artifact = DB::AbilityRows(row::kFirstArtifact, row::kArtifactCount);
  }
};

}  // namespace spelltide
