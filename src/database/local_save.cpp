#include "database/database.h"
#include "database/gpgs_manager.h"
#include "menu/main_menu.h"

namespace spelltide {

void Z_GPGSManager::LoadLocalData() { MainMenu_Inf(); }

void Z_GPGSManager::MainMenu_Inf() {
  A_MainMenuInformation& menu = *object().Get<A_MainMenuInformation>();
  DB::Game_IsIntro ? menu.MainMenuInformation() : menu.Start_Intro();
}

}  // namespace spelltide
