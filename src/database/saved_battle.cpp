/*
 * Reads, writes and vets an autosaved battle one file at a time. SlotsIn supplies the layout that
 * WriteBattleFile and ReadBattleFile share, and reading checks little more than that each text is
 * a number of the right type. Whether the numbers make sense is decided separately by IsPlayable,
 * so a file can be read and still be refused. The two fixed arrays are checked against ranges, and
 * the lists mostly against the ability table or the enemies allowed.
 */
#include "database/saved_battle.h"

#include <algorithm>
#include <limits>

#include "database/columns.h"
#include "database/rows.h"
#include "database/save_text.h"
#include "database/table.h"
#include "engine/numbers.h"

namespace spelltide {
namespace {

// The entries are doubles but must fit a float, so 1e39 and the infinities are refused on reading.
constexpr Bounds kAnyFloat{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
// Far beyond any real battle, and far enough inside the integers to go on counting from.
constexpr Bounds kReachable{-1e8, 1e8};
// Of what is paid out at the end, which must neither take points away nor overflow them.
constexpr Bounds kEarnedPoints{0, 1e6}, kPointsAtATime{0, 100}, kBonusPercent{0, 10000};

constexpr int kRegularEnemies[] = {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 24};
constexpr int kSpecialEnemies[] = {0, 23, 25, 26};  // 0: none comes that time
constexpr Bounds kFirstAreaLands{1, 7};
// Each later area has a single land type: area 2 needs 11 and area 8 needs 17.
constexpr int kLaterAreaLandOffset = 9;

// The list stays null for the two fixed arrays, whose length never changes.
struct FileLayout {
  std::string_view name;
  std::vector<int> SavedBattle::*list = nullptr;
};

// By BattleFile.
constexpr FileLayout kFiles[] = {
    {"/Array_Int_AutoSaveGame.json"},
    {"/Array_Float_AutoSaveGame.json"},
    {"/List_AllyAbilityLearn_AutoSave.json", &SavedBattle::learned},
    {"/List_AbilityFunction_ApplyID_AutoSave.json", &SavedBattle::combinations},
    {"/List_AbilityFunction_MasterID_AutoSave.json", &SavedBattle::mastered},
    {"/List_AllyAbilityPossible_AutoSave.json", &SavedBattle::offers},
    {"/List_AllyAbilityCorePossible_AutoSave.json", &SavedBattle::core_offers},
    {"/List_UnitEnemyDistribution_AutoSave.json", &SavedBattle::enemy_mix},
    {"/List_UnitEnemySpecialDistribution_AutoSave.json", &SavedBattle::special_mix},
    {"/List_ApplyEnemyAbilityPossible_AutoSave.json", &SavedBattle::enemy_abilities},
};
// LayoutOf indexes the rows by the enum's value, so their order matters as well; this checks only
// their number.
static_assert(std::size(kFiles) == std::size(kBattleFiles));

const FileLayout& LayoutOf(BattleFile file) { return kFiles[static_cast<int>(file)]; }

// The fixed arrays must be dealt with first, because their layout has no list to follow. The slots
// point into the battle, so it must outlive them.
Slots SlotsIn(BattleFile file, SavedBattle& battle) {
  if (file == BattleFile::Integers) return SlotsOf(battle.integers, kAnyInteger);
  if (file == BattleFile::Decimals) return SlotsOf(battle.decimals, kAnyFloat);
  return SlotsOf(battle.*LayoutOf(file).list, kAnyInteger);
}

// Gaps in the table are filled with nameless rows.
bool AreAbilities(std::span<const int> ids, Bounds range, const Table& abilities) {
  // The range is tested first, so the table is not asked about ids outside it.
  return std::ranges::all_of(ids, [&](int id) { return range.Holds(id) && !abilities.Text(id, col::kName).empty(); });
}

bool AreAmong(const std::vector<int>& ids, std::span<const int> allowed) {
  return std::ranges::all_of(ids, [&](int id) { return Contains(allowed, id); });
}

// Plain classes are 91 to 114 and mastered ones 121 to 144; the ids 115 to 120 between them are
// neither.
bool IsClass(int id) {
  return Bounds{row::kFirstClass, row::kLastClass}.Holds(id) ||
         Bounds{row::kFirstClass + row::kMasteredClassOffset, row::kLastClass + row::kMasteredClassOffset}.Holds(id);
}

bool ArePlayable(const std::array<int, 300>& entries, const Table& abilities) {
  const int area = entries[SavedBattle::kArea], land = entries[SavedBattle::kLandType];
  // The end pointer lies one past the last artifact, which makes six entries, 251 to 256. A 0 is
  // an empty place and must go before the check, as it is below the first artifact id.
  std::vector<int> artifacts(&entries[SavedBattle::kFirstArtifact], &entries[SavedBattle::kLastArtifact + 1]);
  std::erase(artifacts, 0);
  // Every entry has to be within reach, including those that have no name here; the tests after it
  // narrow the named ones. Artifact ids run from 151 to 240, since research begins at the offset
  // plus 1.
  return std::ranges::all_of(entries, [](int entry) { return kReachable.Holds(entry); }) &&
         Bounds{1, row::kAreas}.Holds(area) &&
         (area == 1 ? kFirstAreaLands.Holds(land) : land == area + kLaterAreaLandOffset) &&
         kBonusPercent.Holds(entries[SavedBattle::kBonusRate]) &&
         kEarnedPoints.Holds(entries[SavedBattle::kCellPoints]) && IsClass(entries[SavedBattle::kClass]) &&
         entries[SavedBattle::kLevel] >= 1 &&
         AreAbilities(artifacts, {row::kFirstArtifact, row::kResearchLevel1Offset}, abilities);
}

Bounds BoundsOf(int decimal_entry) {
  switch (decimal_entry) {
    case SavedBattle::kEnemySizeUp:
    case SavedBattle::kEnemySizeDown: return {-100, 1000};
    case SavedBattle::kTimePoints:
    case SavedBattle::kKillPoints: return kEarnedPoints;
    case SavedBattle::kPointsPerSecond:
    case SavedBattle::kPointsPerKill: return kPointsAtATime;
    case SavedBattle::kClock: return {0, 1e7};                // not much later, a float can no longer count seconds
    case SavedBattle::kManaCost: return {1, kAnyFloat.most};  // mana grows exponentially
    case SavedBattle::kItemDelay:
    case SavedBattle::kArtifactDelay:
    case SavedBattle::kEnemyDelay:
    case SavedBattle::kManaStock:
    case SavedBattle::kManaLimit: return kAnyFloat;
    case SavedBattle::kChoicesOwed: return {kReachable.least, 1000};  // play waits until they have all been made
    // Also covers the entries that SavedBattle does not name.
    default: return kReachable;
  }
}

bool ArePlayable(const std::array<double, 300>& entries) {
  for (int i = 0; i < std::ssize(entries); ++i) {
    if (!BoundsOf(i).Holds(entries[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view NameOf(BattleFile file) { return LayoutOf(file).name; }

// The slots need a battle they could write to, because the same layout serves for reading; the
// copy provides one.
std::string WriteBattleFile(BattleFile file, SavedBattle battle) { return JsonValues(SlotsIn(file, battle)); }

bool ReadBattleFile(BattleFile file, std::string_view stored, SavedBattle& battle) {
  const std::optional<std::vector<std::string>> texts = ReadStoredArray(stored);
  if (!texts) return false;
  // Fill stores values as it goes and may stop at a bad text, so it works on a copy that replaces
  // the battle only on success.
  SavedBattle read = battle;
  // The list must have its final length before SlotsIn takes pointers to its elements, as a later
  // resize could leave them dangling. A fixed array ignores surplus texts, and a short file leaves
  // its remaining entries as they were.
  if (const auto list = LayoutOf(file).list) (read.*list).resize(texts->size());
  if (!Fill(SlotsIn(file, read), *texts)) return false;
  battle = std::move(read);
  return true;
}

bool IsPlayable(BattleFile file, const SavedBattle& battle, const Table& abilities) {
  // Row 0 holds the count of the basic abilities and is not one itself, so the range starts at 1.
  constexpr Bounds kBasic{1, row::kLastBasic};
  switch (file) {
    case BattleFile::Integers: return ArePlayable(battle.integers, abilities);
    case BattleFile::Decimals: return ArePlayable(battle.decimals);
    case BattleFile::Learned:
      // The emptiness test guards the access to the first element, which must be a class. The
      // others may be any named ability.
      return !battle.learned.empty() && IsClass(battle.learned[0]) && AreAbilities(battle.learned, {}, abilities);
    case BattleFile::Combinations:
      return AreAbilities(battle.combinations, {row::kFirstCombination, row::kFirstClass - 1}, abilities);
    case BattleFile::Mastered: return AreAbilities(battle.mastered, kBasic, abilities);
    case BattleFile::Offers: return AreAbilities(battle.offers, kBasic, abilities);
    case BattleFile::CoreOffers:
      return AreAbilities(battle.core_offers, {row::kFirstCore, row::kCombinationOffer - 1}, abilities);
    // Regular enemies need at least one entry, whereas the special mix may be empty.
    case BattleFile::EnemyMix: return !battle.enemy_mix.empty() && AreAmong(battle.enemy_mix, kRegularEnemies);
    case BattleFile::SpecialMix: return AreAmong(battle.special_mix, kSpecialEnemies);
    case BattleFile::EnemyAbilities: return true;  // only carried along
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

}  // namespace spelltide
