// Saves and loads the player's progress: local files, the battle autosave, the cloud copy and the leaderboards.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class Text;
class V_SoundManager;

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

  // The settings panel's two buttons. Each clicks and dips its own button.
  void Button_CloudSave_Option() {}
  void Button_CloudLoad_Option() {}
  void Button_CloudSave_Exit() {}
  void Button_CloudLoad_Exit() {}
  // Signs in, reports the best times and shows the leaderboards. It clicks by itself once they show.
  void OnLogin() {}
  void OnLogOut() {}

  // Set by the settings panel.
  Object *Obj_ButtonCloudSave_Option = nullptr, *Obj_ButtonCloudLoad_Option = nullptr;
  // Set by BuildServiceScreens.
  Object *Obj_FieldCloudSaveWarning = nullptr, *Obj_FieldCloudLoadWarning = nullptr, *Obj_FieldCloudWait = nullptr;

 private:
  void MainMenu_Inf();
};

}  // namespace spelltide
