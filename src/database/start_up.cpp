/*
 * Takes the game from launch to the main menu. OnStart does the one-time set-up and then starts a
 * chain of routines: Fade_IN waits for the fade and hands over to Start_DataBase, which runs the
 * loading steps, moves the bar and finally changes the scene. The language must be settled before
 * LoadTables runs, as it chooses which tables are read.
 */
#include "database/database.h"
#include "database/gpgs_manager.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

void Z_Database::OnStart() {
  // Once the flag is set, a later start only resets information and never repeats the loading.
  if (Game_IsStart) return ResetInformation();
  Game_IsStart = true;

  Z_GPGSManager::StartUp();
  // Only 0 counts as not chosen, so a language that is already set wins over the device's.
  if (Game_SystemLanguage == 0) Game_SystemLanguage = host().device.is_korean ? kKorean : kEnglish;
  if (!IsKorean()) {
    Array_TextLanguage_Loading[1]->text = "游戏加载中...";
    Array_TextLanguage_Loading[1]->font_size = 28;
    Array_TextLanguage_Loading[2]->text = "游戏数据保存在手机上，删除或者重置游戏会丢失所有数据！！！";
  }
  Start(&Z_Database::Fade_IN);
}

Routine Z_Database::Fade_IN() {
  co_await FadeOut(*Img_Fade, 20);
  Start(&Z_Database::Start_DataBase);
}

Routine Z_Database::Start_DataBase() {
  struct Step {
    float bar;
    void (*work)();
    float wait;
  };
  static constexpr Step kSteps[] = {
      {0, LoadSounds, 0.05f},
      {0.25f, LoadEffectSprites, 0.4f},
      {0.4f, LoadPlayerLooks, 0.6f},
      {0.6f, LoadCreatureSprites, 0.3f},
      {0.7f, LoadFieldAndPortraits, 0.4f},
      {0.85f, LoadTables, 0.1f},
  };

  Game_IsSound = true;
  Game_SoundVolume = kSoundVolume;
  Game_JoyStickSize = 3;
  Game_JoyStickFix = 0;
  Game_JoyStickLocation = 2;
  // Each step's work runs to its end without yielding; the wait after it is where control goes
  // back to the engine. The waits add 1.85 seconds in all.
  for (const Step& step : kSteps) {
    Img_LoadingBarFront->fill_amount = step.bar;
    step.work();
    co_await Wait(step.wait);
  }
  Img_LoadingBarFront->fill_amount = 1;
  Scene_Moving(scene_name::kMainMenu);
}

void Z_Database::LoadTables() {
  LoadPictures(IsKorean());
  const std::string language = IsKorean() ? "Kor_" : "Eng_";
  Dictionary_UnitStat = Z_CSVReader::Read("Dictionary_UnitStat");
  Dictionary_Ability = Z_CSVReader::Read(language + "Dictionary_Ability");
  Dictionary_Explain = Z_CSVReader::Read(language + "Dictionary_Explain");
  Dictionary_Name = Z_CSVReader::Read(language + "Dictionary_Name");

  // Emptied first because the loop appends. The two lists run in parallel: the same index in both
  // gives the two ingredients of one combination.
  List_AbilityFunction01.clear();
  List_AbilityFunction02.clear();
  for (const int id : AbilityRows(row::kFirstCombination, row::kCombinationCount)) {
    List_AbilityFunction01.push_back(Dictionary_Ability.Int(id, col::kIngredients[0]));
    List_AbilityFunction02.push_back(Dictionary_Ability.Int(id, col::kIngredients[1]));
  }
}

}  // namespace spelltide
