/*
 * Moves the player's state between the DB globals and the local files, through a Progress, a
 * SavedBattle and a SaveStore that is opened anew for each task. StartUp sweeps the files and
 * takes only the marker and the language; LoadLocalData later reads everything, migrates it,
 * adopts it into the globals and writes back what changed. Saving goes the other way: the globals
 * are gathered into texts by file name, which one Save call writes together.
 */
#include "config.h"
#include "database/aes_crypto.h"
#include "database/database.h"
#include "database/gpgs_manager.h"
#include "database/migrations.h"
#include "database/save_text.h"
#include "database/saved_state.h"
#include "engine/application.h"
#include "menu/main_menu.h"

namespace spelltide {
namespace {

// The one plain file. It tells that the others are enciphered, though they are tried with the key even without it.
constexpr std::string_view kMarkerFile = "/List_FirstValue.json";

SaveStore OpenStore() { return {*host().files, Z_GPGSManager::Save_Backlog}; }

void AddMarker(FileTexts& texts) {
  DB::Game_IsPassword = config::kSaveMarker;
  texts.emplace(kMarkerFile, JsonTexts({{config::kSaveMarker}}));
}

void AddProgress(FileTexts& texts, const Progress& progress, const auto& files) {
  for (const ProgressFile file : files) {
    texts.emplace(NameOf(file), Z_AESCrypto::AESEncrypt128(WriteProgressFile(file, progress)));
  }
}

void AddBattle(FileTexts& texts, const SavedBattle& battle) {
  for (const BattleFile file : kBattleFiles) {
    texts.emplace(NameOf(file), Z_AESCrypto::AESEncrypt128(WriteBattleFile(file, battle)));
  }
}

void ReadMarker(SaveStore& store) {
  const std::optional<std::string> stored = store.Read(kMarkerFile);
  if (!stored) return;
  const auto texts = ReadStoredArray(*stored);
  // An unreadable marker is set aside and Game_IsPassword keeps its value, as it does for an empty
  // array.
  if (!texts) return store.SetAside(kMarkerFile);
  if (!texts->empty()) DB::Game_IsPassword = texts->front();
}

void ReadProgress(SaveStore& store, ProgressFile file, Progress& progress) {
  const std::optional<std::string> stored = store.Read(NameOf(file));
  // Progress is replaced only after a successful read, so a missing or unreadable file leaves the
  // values that the caller put in.
  if (const auto read = stored ? ReadProgressFile(file, *stored, progress) : std::nullopt) {
    progress = *read;
    return;
  }
  if (stored) store.SetAside(NameOf(file));
  // Running the migrations again would wipe research and journal. The file may also have been set aside by an earlier
  // start that did not live to write a new one.
  if (file == ProgressFile::Migrations && (stored || store.WasSetAside(NameOf(file)))) MarkAllMigrated(progress);
}

// A missing file counts as empty.
bool ReadBattle(const SaveStore& store, BattleFile file, SavedBattle& battle) {
  return ReadBattleFile(file, store.Read(NameOf(file)).value_or("[]"), battle);
}

// Of a battle whose integers have been read. Tells whether it can be continued.
bool ReadRestOfBattle(SaveStore& store, SavedBattle& battle) {
  // The loop goes on after a failure, so that each unusable file is set aside and not just the
  // first.
  bool whole = true;
  for (const BattleFile file : kBattleFiles) {
    // The integers are not read again, which would undo what a migration did to them, but they
    // still have to pass IsPlayable.
    const bool read = file == BattleFile::Integers || ReadBattle(store, file, battle);
    if (read && IsPlayable(file, battle, DB::Dictionary_Ability)) continue;
    store.SetAside(NameOf(file));
    whole = false;
  }
  return whole;
}

}  // namespace

void Z_GPGSManager::StartUp() {
  host().services->Activate();

  SaveStore store = OpenStore();
  store.Sweep(kMarkerFile);
  for (const ProgressFile file : kProgressFiles) store.Sweep(NameOf(file));
  for (const BattleFile file : kBattleFiles) store.Sweep(NameOf(file));

  ReadMarker(store);
  // A throwaway copy: only the language leaves it, and LoadLocalData reads the same file again.
  // Language 0 leaves the current one in place.
  Progress settings;
  ReadProgress(store, ProgressFile::GlobalValues, settings);
  if (settings.language != 0) DB::Game_SystemLanguage = settings.language;
}

void Z_GPGSManager::LoadLocalData() {
  SaveStore store = OpenStore();
  // Starting from the current values gives each file that can't be read something to fall back on.
  Progress progress = CurrentProgress();
  for (const ProgressFile file : kProgressFiles) ReadProgress(store, file, progress);
  SavedBattle battle;
  if (!ReadBattle(store, BattleFile::Integers, battle)) store.SetAside(NameOf(BattleFile::Integers));

  // Runs between the two stages of reading the battle: it needs the integers, and may clear
  // kIsSaved, in which case the other battle files are not read at all.
  Rewrites rewrites = Migrate(progress, battle, DB::Dictionary_Explain);
  if (battle.integers[SavedBattle::kIsSaved] == 1 && !ReadRestOfBattle(store, battle)) {
    // One bad file drops the whole battle, and the empty one must then be written over all the
    // battle files, or parts of the old one would remain.
    battle = {};
    rewrites.autosave = true;
  }
  Adopt(progress);
  Adopt(battle);
  DB::Game_IsAutoSave = battle.integers[SavedBattle::kIsSaved] == 1;

  // One save, so that no migration can take effect without its flag.
  FileTexts texts;
  AddMarker(texts);
  AddProgress(texts, progress, rewrites.files);
  if (rewrites.autosave) AddBattle(texts, battle);
  store.Save(texts);

  MainMenu_Inf();
}

void Z_GPGSManager::MainMenu_Inf() {
  A_MainMenuInformation& menu = *object().Get<A_MainMenuInformation>();
  // Game_IsIntro set leads straight to the menu; unset, it starts the intro. The menu component
  // must sit on this same object.
  DB::Game_IsIntro ? menu.MainMenuInformation() : menu.Start_Intro();
}

bool Z_GPGSManager::WriteProgress() {
  DB::Game_IsSaveData = true;
  FileTexts texts;
  AddProgress(texts, CurrentProgress(), kProgressFiles);
  AddMarker(texts);
  return OpenStore().Save(texts);
}

void Z_GPGSManager::SaveLocalData(CloudType then) {
  const bool written = WriteProgress();
  // Only the branch after a cloud load looks at `written`; the others go on whatever became of the
  // local write.
  switch (then) {
    case CloudType::None: return;
    case CloudType::SaveToCloud: return SaveToCloud();
    case CloudType::LoadedFromCloud: return Show_CloudResult(written ? CloudResult::Loaded : CloudResult::LoadFailed);
    case CloudType::Restart: return RestartGame();
  }
}

void Z_GPGSManager::RestartGame() {
  DB::Game_IsStart = false;
  Application::LoadScene(scene_name::kLoading);
}

void Z_GPGSManager::AutoSaveLocalData_Save() {
  FileTexts texts;
  AddBattle(texts, CurrentAutosave());
  OpenStore().Save(texts);
}

void Z_GPGSManager::AutoSaveLocalData_SaveReset() {
  // The globals must be emptied first, because the save below takes its content from them through
  // CurrentAutosave.
  Adopt(SavedBattle{});
  AutoSaveLocalData_Save();
}

}  // namespace spelltide
