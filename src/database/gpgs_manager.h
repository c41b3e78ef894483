// Saves and loads the player's progress: local files, the battle autosave, the cloud copy and the leaderboards.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

// What follows a save.
enum class CloudType { None = 0, SaveToCloud = 1, LoadedFromCloud = 2, Restart = 3 };

class Z_GPGSManager : public Behaviour {
 public:
  // Starts the game services and reads what the loading screen needs: the marker and the language.
  static void StartUp() {}

  void LoadLocalData();
  void SaveLocalData(CloudType /*then*/ = CloudType::None) {}
  void AutoSaveLocalData_Save() {}
  void AutoSaveLocalData_SaveReset() {}

  void Button_CloudSave_Exit() {}
  void Button_CloudLoad_Exit() {}
  Object* Obj_FieldCloudSaveWarning = nullptr;
  Object* Obj_FieldCloudLoadWarning = nullptr;
  Object* Obj_FieldCloudWait = nullptr;

 private:
  void MainMenu_Inf();
};

}  // namespace spelltide
