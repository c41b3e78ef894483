// Saves and loads the player's progress: local files, the battle autosave, the cloud copy and the leaderboards.
//
// This is the flow and its dialogs. The formats are in progress.h and saved_battle.h, and save_store.h makes each save
// all or nothing. No failure of a file stops the game: it is logged, and play goes on.
#pragma once

#include "database/save_store.h"
#include "engine/behaviour.h"
#include "engine/game_services.h"

namespace spelltide {

class Text;
class V_SoundManager;

// What follows a save.
enum class CloudType { None = 0, SaveToCloud = 1, LoadedFromCloud = 2, Restart = 3 };

enum class CloudResult { Offline = -1, None = 0, Saved = 1, SaveFailed = 2, Loaded = 3, LoadFailed = 4, Empty = 5 };

class Z_GPGSManager : public Behaviour {
 public:
  static inline SaveBacklog Save_Backlog{};

  // Starts the game services and reads what the loading screen needs: the marker and the language.
  static void StartUp();

  // Ends by handing over to the main menu.
  void LoadLocalData();
  void SaveLocalData(CloudType then = CloudType::None);
  void AutoSaveLocalData_Save();
  void AutoSaveLocalData_SaveReset();

  // Each of these clicks and dips its own button.
  void Button_CloudSave_Option();
  void Button_CloudSave_Apply();
  void Button_CloudSave_Exit();
  void Button_CloudLoad_Option();
  void Button_CloudLoad_Apply();
  void Button_CloudLoad_Exit();
  void Button_CloudResult();

  // Signs in, reports the best times and shows the leaderboards. It clicks by itself once they show.
  void OnLogin();
  void Button_Leaderboards_OUT();

  CloudResult CloudID = CloudResult::None;  // the result shown last

  // Set by the menu scene. The battle only saves, and needs none of them.
  V_SoundManager* Script_SoundManager = nullptr;
  Object *Obj_FieldCloudSaveWarning = nullptr, *Obj_FieldCloudLoadWarning = nullptr;
  Object *Obj_FieldCloudWait = nullptr, *Obj_FieldCloudResult = nullptr, *Obj_FadeGPGS = nullptr;
  Object *Obj_ButtonCloudSave_Option = nullptr, *Obj_ButtonCloudLoad_Option = nullptr;
  Object *Obj_ButtonCloudSave_Apply = nullptr, *Obj_ButtonCloudLoad_Apply = nullptr;
  Object *Obj_ButtonCloudSave_Exit = nullptr, *Obj_ButtonCloudLoad_Exit = nullptr;
  Text *Text_CloudResultName = nullptr, *Text_CloudResultExplain = nullptr;
  Object *Obj_FieldLeaderboards = nullptr, *Obj_ButtonLeaderboards_OUT = nullptr;
  GameServices::Screen leaderboard_screen;

 private:
  static bool WriteProgress();
  static void RestartGame();
  void MainMenu_Inf();

  void BeginCloudWork(Object& warning, Object* button, CloudResult failure, std::function<void()> when_signed_in);
  void SaveToCloud();
  void OnSavedGameOpenedToSave(const std::optional<SavedGame>& game);
  void LoadFromCloud();
  void OnSavedGameOpenedToRead(const std::optional<SavedGame>& game);
  void OnSavedGameDataRead(const std::optional<std::string>& data);
  void Show_CloudResult(CloudResult ResultID);
  void OnShowLeaderBoard();

  bool language_changed_ = false;  // by a cloud load
};

}  // namespace spelltide
