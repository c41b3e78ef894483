// The real game on a disk in memory, for tests that read, damage or wipe its save files.
#pragma once

#include "database/aes_crypto.h"
#include "database/database.h"
#include "database/gpgs_manager.h"
#include "support/game_test.h"
#include "support/memory_files.h"

namespace spelltide {

// A base of its own, so that the disk outlives the game.
struct SaveDisk {
  MemoryFiles disk;
};

class SaveTest : protected SaveDisk, public GameTest {
 protected:
  SaveTest() {
    options.draws = false;
    options.adjust_host = [this](Host& host) { host.files = &disk; };
  }

  // Starts anew and stops as soon as the files have been read.
  void Load() {
    Restart();
    game().RunUntil("the load", 10, [] { return !DB::List_AbilityClassObtain.empty(); });
  }

  // A player some way into the game, saved.
  void PlayAWhile() {
    Load();
    DB::Game_IsIntro = true;
    DB::Game_Point = 1840;
    DB::Game_AreaID = 1;
    DB::Game_ResearchLevel = DB::Array_Research_Level[3] = 2;
    DB::Game_JoyStickSize = 1;
    DB::Array_JournalProgress[5] = 1;
    DB::Array_AreaBestScoreNum[3] = 431;
    DB::List_AbilityClassObtain = {91, 95};
    DB::List_Book_Artifact = {151};
    saves().SaveLocalData();
  }

  Z_GPGSManager& saves() { return Find<Z_GPGSManager>(); }
  std::string Deciphered(const std::string& name) { return Z_AESCrypto::AESDecrypt128(disk.texts.at(name)).value(); }
  bool Logged(std::string_view part) const {
    return std::ranges::any_of(log, [=](const std::string& line) { return line.find(part) != line.npos; });
  }
};

}  // namespace spelltide
