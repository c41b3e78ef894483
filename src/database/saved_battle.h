// An autosaved battle as a value, and its ten files. The battle manager knows what every entry means; this knows only
// enough to tell whether a battle can safely be continued from them. Nothing here touches the disk or the global state.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace spelltide {

class Table;

struct SavedBattle {
  enum IntegerEntry {
    kIsSaved = 0,
    kArea = 1,
    kBonusRate = 3,
    kLandType = 5,
    kClass = 201,
    kLevel = 202,
    kCellPoints = 203,
    kFirstArtifact = 251,
    kLastArtifact = 256,
  };
  enum DecimalEntry {
    kItemDelay = 1,
    kArtifactDelay = 2,
    kEnemyDelay = 3,
    kEnemySizeUp = 40,
    kEnemySizeDown = 41,
    kClock = 201,
    kTimePoints = 202,
    kPointsPerSecond = 203,
    kKillPoints = 204,
    kPointsPerKill = 205,
    kManaStock = 207,
    kManaCost = 208,
    kManaLimit = 209,
    kChoicesOwed = 210,
  };

  std::array<int, 300> integers{};
  std::array<double, 300> decimals{};
  std::vector<int> learned, combinations, mastered, offers, core_offers, enemy_mix, special_mix, enemy_abilities;

  bool operator==(const SavedBattle&) const = default;
};

enum class BattleFile {
  Integers,
  Decimals,
  Learned,
  Combinations,
  Mastered,
  Offers,
  CoreOffers,
  EnemyMix,
  SpecialMix,
  EnemyAbilities,
};

inline constexpr BattleFile kBattleFiles[] = {
    BattleFile::Integers,   BattleFile::Decimals,       BattleFile::Learned,    BattleFile::Combinations,
    BattleFile::Mastered,   BattleFile::Offers,         BattleFile::CoreOffers, BattleFile::EnemyMix,
    BattleFile::SpecialMix, BattleFile::EnemyAbilities,
};

std::string_view NameOf(BattleFile file);
// The file's JSON, not yet enciphered.
std::string WriteBattleFile(BattleFile file, SavedBattle battle);
// Reads the stored file into a battle that has not had it yet. False, with nothing changed, if the file is damaged.
[[nodiscard]] bool ReadBattleFile(BattleFile file, std::string_view stored, SavedBattle& battle);
// Whether that file's part of the battle names only things that exist, and holds only numbers that can be played on.
bool IsPlayable(BattleFile file, const SavedBattle& battle, const Table& abilities);

}  // namespace spelltide
