/*
 * Moves the player's progress to and from one saved game in the cloud, and reports scores to the
 * leaderboards. A confirmed save or load goes through BeginCloudWork and the sign-in, then from
 * callback to callback; failures along the way end in Show_CloudResult, which notes the outcome in
 * CloudID and swaps the wait panel for the result panel. A load replaces the progress in memory
 * first and puts the old one back if it could not be stored. The callbacks hold a plain pointer to
 * the manager, so it has to outlive the requests.
 */
#include <fmt/chrono.h>

#include <ctime>

#include "config.h"
#include "database/database.h"
#include "database/gpgs_manager.h"
#include "database/saved_state.h"
#include "database/texts.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/text.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Saving and loading open the same name; changing it would leave games saved under the old one out
// of reach.
constexpr std::string_view kSavedGameName = "CloudData_Base";

struct ResultText {
  CloudResult result;
  int title_row;  // of the name table; the explanation is in the next
  bool good = false;
};

// Each result takes two rows, so the title rows go up in twos: Saved has its title in row 12 and
// its explanation in row 13. A result without an entry would leave the previous texts standing.
constexpr ResultText kResultTexts[] = {
    {CloudResult::Offline, 10},      {CloudResult::Saved, 12, true}, {CloudResult::SaveFailed, 14},
    {CloudResult::Loaded, 16, true}, {CloudResult::LoadFailed, 18},  {CloudResult::Empty, 20},
};

GameServices& services() { return *host().services; }

SavedGameUpdate StampedNow(std::string bytes) {
  const std::tm now = fmt::localtime(std::time(nullptr));
  // The played time is the local time of day in seconds: 14:30:05 gives (14 * 60 + 30) * 60 + 5 =
  // 52205.
  return {.bytes = std::move(bytes),
          .played_time = std::chrono::seconds((now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec),
          .description = fmt::format("Saved game at {:%c}", now)};
}

}  // namespace

// This only opens the warning; the work starts when the player confirms it with the Apply button.
void Z_GPGSManager::Button_CloudSave_Option() {
  Script_SoundManager->Click(Obj_ButtonCloudSave_Option);
  Obj_FieldCloudSaveWarning->SetActive(true);
}

void Z_GPGSManager::Button_CloudLoad_Option() {
  Script_SoundManager->Click(Obj_ButtonCloudLoad_Option);
  Obj_FieldCloudLoadWarning->SetActive(true);
}

void Z_GPGSManager::Button_CloudSave_Exit() {
  Script_SoundManager->Click(Obj_ButtonCloudSave_Exit);
  Obj_FieldCloudSaveWarning->SetActive(false);
}

void Z_GPGSManager::Button_CloudLoad_Exit() {
  Script_SoundManager->Click(Obj_ButtonCloudLoad_Exit);
  Obj_FieldCloudLoadWarning->SetActive(false);
}

void Z_GPGSManager::Button_CloudSave_Apply() {
  BeginCloudWork(*Obj_FieldCloudSaveWarning, Obj_ButtonCloudSave_Apply, CloudResult::SaveFailed,
                 [this] { SaveLocalData(CloudType::SaveToCloud); });
}

void Z_GPGSManager::Button_CloudLoad_Apply() {
  BeginCloudWork(*Obj_FieldCloudLoadWarning, Obj_ButtonCloudLoad_Apply, CloudResult::LoadFailed,
                 [this] { LoadFromCloud(); });
}

void Z_GPGSManager::BeginCloudWork(Object& warning, Object* button, CloudResult failure,
                                   std::function<void()> when_signed_in) {
  // The wait panel has to go up before anything can report a result, since Show_CloudResult takes
  // it down. Raised later, it would stay over the offline message.
  Obj_FieldCloudWait->SetActive(true);
  warning.SetActive(false);
  Script_SoundManager->Click(button);
  if (!host().device.is_online) return Show_CloudResult(CloudResult::Offline);
  // The work and the failure code are captured by copy, because the answer may come after this
  // method has returned.
  services().SignIn([=, this](bool success) { success ? when_signed_in() : Show_CloudResult(failure); });
}

void Z_GPGSManager::SaveToCloud() {
  if (!services().IsSignedIn()) return Show_CloudResult(CloudResult::SaveFailed);
  services().Open(kSavedGameName, std::bind_front(&Z_GPGSManager::OnSavedGameOpenedToSave, this));
}

void Z_GPGSManager::OnSavedGameOpenedToSave(const std::optional<SavedGame>& game) {
  if (!game) return Show_CloudResult(CloudResult::SaveFailed);
  // The progress is gathered once the saved game is open, so the save holds the state of that
  // moment and not of the button press.
  services().Commit(*game, StampedNow(WriteCloudText(CurrentProgress())),
                    [this](bool success) { Show_CloudResult(success ? CloudResult::Saved : CloudResult::SaveFailed); });
}

void Z_GPGSManager::LoadFromCloud() {
  if (!services().IsSignedIn()) return Show_CloudResult(CloudResult::LoadFailed);
  services().Open(kSavedGameName, std::bind_front(&Z_GPGSManager::OnSavedGameOpenedToRead, this));
}

void Z_GPGSManager::OnSavedGameOpenedToRead(const std::optional<SavedGame>& game) {
  if (!game) return Show_CloudResult(CloudResult::LoadFailed);
  services().Read(*game, std::bind_front(&Z_GPGSManager::OnSavedGameDataRead, this));
}

void Z_GPGSManager::OnSavedGameDataRead(const std::optional<std::string>& data) {
  if (!data) return Show_CloudResult(CloudResult::LoadFailed);
  // Text without a single "/" counts as a saved game with nothing in it, which covers a
  // zero-length one. Text that has one but cannot be read is a failed load.
  if (data->find('/') == data->npos) return Show_CloudResult(CloudResult::Empty);
  const std::optional<Progress> loaded = ReadCloudText(*data);
  if (!loaded) return Show_CloudResult(CloudResult::LoadFailed);

  // Both copies must be taken before Adopt and SaveLocalData change the originals, as they are
  // what a failed load goes back to.
  const Progress previous = CurrentProgress();
  const SaveBacklog previous_backlog = Save_Backlog;
  Adopt(*loaded);
  // The test below reads CloudID, so the outcome has to be settled by the time this call returns.
  SaveLocalData(CloudType::LoadedFromCloud);
  // A load that the disk would not take has failed, and must not come about later by itself.
  if (CloudID != CloudResult::Loaded) {
    Adopt(previous);
    Save_Backlog = previous_backlog;
  }
  // Compared after a possible return to the old progress, so a failed load does not ask for a
  // restart.
  language_changed_ = DB::Game_SystemLanguage != previous.language;
}

void Z_GPGSManager::Show_CloudResult(CloudResult ResultID) {
  for (const auto& [result, row, good] : kResultTexts) {
    if (result != ResultID) continue;
    Text_CloudResultName->text = Colored(good ? "00FFFF" : "FF0000", DB::Label(col::kCloud, row));
    Text_CloudResultExplain->text = Colored(good ? "00C8C8" : "FF3232", DB::Label(col::kCloud, row + 1));
  }
  // Kept for Button_CloudResult, which decides by it whether closing the panel is enough, and for
  // the check in OnSavedGameDataRead.
  CloudID = ResultID;
  Obj_FieldCloudResult->SetActive(true);
  Obj_FieldCloudWait->SetActive(false);
}

void Z_GPGSManager::Button_CloudResult() {
  // Only a completed load changes what the scene was built from; after the other results, closing
  // the panels is enough.
  if (CloudID != CloudResult::Loaded) {
    Obj_FieldCloudWait->SetActive(false);
    Obj_FieldCloudResult->SetActive(false);
    return;
  }
  Obj_FadeGPGS->SetActive(true);
  // Only the start-up reads the tables, so another language takes more than a fresh menu.
  language_changed_ ? RestartGame() : Application::LoadScene(Application::SceneIndex());
}

void Z_GPGSManager::OnLogin() {
  if (!host().device.is_online) return Log("인터넷 연결 : X");
  services().SignIn([this](bool success) {
    if (!success) return Log("Fall");
    Log("Success : " + services().PlayerName());
    OnShowLeaderBoard();
  });
}

void Z_GPGSManager::Button_Leaderboards_OUT() {
  Script_SoundManager->Click(Obj_ButtonLeaderboards_OUT);
  Obj_FieldLeaderboards->SetActive(false);
}

void Z_GPGSManager::OnShowLeaderBoard() {
  // Areas count from 1 and leaderboards from 0, so area 3 reports to entry 2. The reports are sent
  // before the screen is asked for, but nothing waits for their answers.
  for (int area = row::kAreas; area >= 1; --area) {
    services().ReportScore(config::kLeaderboards[area - 1], DB::Array_AreaBestScoreNum[area],
                           [](bool success) { Log(success ? "ReportLeaderBoard Success" : "ReportLeaderBoard Fall"); });
  }
  services().ShowLeaderboards(leaderboard_screen);
  Script_SoundManager->Click(&object());
}

}  // namespace spelltide
