// The real tables, checked for the slips that editing them by hand invites.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "database/columns.h"
#include "database/modifiers.h"
#include "database/rows.h"
#include "database/table.h"

namespace spelltide {
namespace {

using Ids = std::vector<int>;
using Effects = std::map<int, int>;

constexpr int kLastSpell = 34;
constexpr int kStartPicks = 2;
constexpr int kStartArtifact = 66;

// The path is relative, so the tests have to run from the directory that holds content/tables.
Table Load(const std::string& name) {
  const std::filesystem::path tables = "content/tables";
  std::ostringstream text;
  text << std::ifstream(tables / (name + ".csv")).rdbuf();
  return Table(name, text.str());
}

Ids Range(int first, int count) {
  Ids ids;
  for (int i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

Ids Join(std::initializer_list<Ids> lists) {
  Ids all;
  for (const Ids& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

bool Has(const Ids& ids, int id) { return std::ranges::count(ids, id) > 0; }

// A cell that holds a number is not a text, and neither is a missing cell or an empty string.
bool HasText(const Table& table, int id, col::Name column) {
  const Table::Cell* cell = table.Find(id, column);
  return cell && std::holds_alternative<std::string>(*cell) && !table.Text(id, column).empty();
}

// The numbers written in a text, in hundredths.
std::multiset<int> Figures(const std::string& text) {
  // The pattern takes no sign, so "-3" and "3" both count as 3. Callers that compare with a value
  // have to drop its sign first.
  static const std::regex number(R"(\d+(\.\d+)?)");
  std::multiset<int> figures;
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    // Whole hundredths compare exactly where doubles might not: "1.5" becomes 150 and "20" becomes
    // 2000. The multiset keeps repeats, so a figure written twice has to be matched twice.
    figures.insert(static_cast<int>(std::lround(std::stod(it->str()) * 100)));
  }
  return figures;
}

// An effect id that FindEffect does not know has no name and matches no ending.
bool EffectIsNamed(int effect, std::string_view ending) {
  const Effect* found = FindEffect(effect);
  return found && std::string_view(found->name).ends_with(ending);
}

// Once the languages are known to agree, the rules about numbers need only be checked in one of them.
class Tables : public ::testing::Test {
 protected:
  // The length of such a range comes from the count column of the ability table, so a row added to
  // the table stays outside the range until its count is raised too.
  Ids Counted(int first, int count_row) const { return Range(first, ability.Int(count_row, col::kCount)); }

  Effects EffectsOf(int id) const {
    Effects effects;
    for (size_t i = 0; i < std::size(col::kEffectIds); ++i) {
      const int value = ability.Int(id, col::kEffectValues[i]);
      // Id 0 marks an unused slot. Two slots with the same effect add up, and if they cancel out
      // the entry stays in the map with 0, which the test of whole rows then rejects.
      if (const int effect = ability.Int(id, col::kEffectIds[i])) effects[effect] += value;
    }
    return effects;
  }

  Ids StartsWith(int id) const {
    Ids learned;
    for (col::Name column : col::kStartAbilities) {
      // Repeats are kept on purpose, because the same ability listed twice means that it starts at
      // level 2.
      if (const int start = ability.Int(id, column)) learned.push_back(start);
    }
    return learned;
  }

  // The most of an effect that one battle can gather. It errs on the high side, taking every artifact and option.
  int MostOf(int effect) const {
    // A penalty counts as 0, since a bound from above may not rely on the player having taken it.
    const auto value = [&](int id) { return std::max(EffectsOf(id)[effect], 0); };
    // An ability with a required level cannot be picked from level 1 on and is reached through a
    // class or subject instead. Armageddon has such a level too, yet it counts among those that a
    // battle can offer.
    const auto offered = [&](int id) { return id == row::kArmageddon || ability.Int(id, col::kRequiredLevel) == 0; };
    const auto best_of = [&](const Ids& choices) {
      int best = 0;
      for (int id : choices) {
        int sum = value(id);
        // The levels of an offered ability are counted in full further down, so adding them here
        // would count them twice. One that is not offered can come from nowhere else and is added
        // now.
        for (int start : StartsWith(id)) sum += offered(start) ? 0 : value(start);
        best = std::max(best, sum);
      }
      return best;
    };
    // One class, plain or mastered, goes with one subject, so each list gives its single best row
    // rather than its sum.
    int most = best_of(Join({classes, mastered})) + best_of(subjects);
    // A research node gives either its first or its second row, never both, so the better one
    // counts.
    for (int node = 0; node < row::kResearchNodes; ++node) most += best_of({research1[node], research2[node]});
    for (int id : Join({combinations, artifacts, cores})) most += value(id);
    for (int id : Join({basics, options})) {
      int levels = offered(id) ? ability.Int(id, col::kMaxLevel) : 0;
      // A level that brings a characteristic does so instead of the plain effect. With a maximum
      // of 7 and characteristics at 3 and 5, the plain effect is gained 5 times.
      for (col::Name column : col::kCharacteristicLevels) levels -= ability.Int(id, column) > 0;
      most += levels * value(id);
    }
    return most;
  }

  // Members are initialised in the order of their declaration. The tables have to stay above the
  // ranges, which read their counts from them, and the joined list has to stay below the ranges it
  // is made of.
  const Table ability = Load("Eng_Dictionary_Ability");
  const Table explain = Load("Eng_Dictionary_Explain");

  const Ids basics = Counted(1, row::kBasicCount);
  const Ids spells = Range(row::kMagicBullet, kLastSpell - row::kMagicBullet + 1);
  const Ids combinations = Counted(row::kFirstCombination, row::kCombinationCount);
  const Ids classes = Range(row::kFirstClass, row::kLastClass - row::kFirstClass + 1);
  // The mastered classes mirror the plain ones at a fixed distance, one for one, so they need no
  // count of their own.
  const Ids mastered = Range(row::kFirstClass + row::kMasteredClassOffset, std::ssize(classes));
  const Ids artifacts = Counted(row::kFirstArtifact, row::kArtifactCount);
  const Ids research1 = Range(row::kResearchLevel1Offset + 1, row::kResearchNodes);
  const Ids research2 = Range(row::kResearchLevel2Offset + 1, row::kResearchNodes);
  const Ids cores = Counted(row::kFirstCore, row::kCoreCount);
  const Ids items = Range(row::kFirstBookItem, row::kLastBookItem - row::kFirstBookItem + 1);
  const Ids subjects = Range(row::kSubjectOffset + 1, row::kSubjects);
  const Ids options = Counted(row::kFirstOption, row::kOptionCount);
  // These are the rows that must carry a name. A new group of rows has to be joined here, or the
  // test of whole rows takes its names for strays.
  const Ids all = Join({basics, combinations, classes, mastered, artifacts, research1, research2, cores,
                        Ids{row::kCombinationOffer}, items, subjects, options});
};

TEST_F(Tables, RowsSitAtTheirIdsAndTheLanguagesAgree) {
  for (const std::string name : {"Ability", "Explain", "Name"}) {
    const Table english = Load("Eng_Dictionary_" + name);
    const Table korean = Load("Kor_Dictionary_" + name);
    ASSERT_GT(english.size(), 0) << name;
    // These checks stop the test at once, because the loops below walk the English table and read
    // the Korean one at the same rows and columns.
    ASSERT_EQ(english.size(), korean.size()) << name;
    ASSERT_EQ(english.columns(), korean.columns()) << name;
    for (int id = 0; id < english.size(); ++id) {
      // The tests look rows up by number, so a row inserted or deleted without renumbering would
      // shift everything behind it.
      ASSERT_EQ(english.Int(id, "ID"), id) << name;
      for (const auto& [column, index] : english.columns()) {
        SCOPED_TRACE(fmt::format("{} row {}, {}", name, id, column));
        const std::string a = english.Text(id, column), b = korean.Text(id, column);
        // Kinds, record names, colour tags and the XXXXX filler are not translated and have to be
        // identical in both languages. The same goes for numbers and empty cells.
        const bool is_code = column == col::kKind || column == col::kAreaRecord || column == col::kJournalGoalKind ||
                             a.starts_with("<color") || a == "XXXXX";
        if (is_code || !HasText(english, id, column)) {
          EXPECT_EQ(a, b);
        } else {
          EXPECT_TRUE(HasText(korean, id, column));
          // The languages may put the figures of a sentence in a different order, and the
          // multisets compare without regard to it.
          EXPECT_EQ(Figures(a), Figures(b));
        }
      }
    }
  }
}

TEST_F(Tables, EveryAbilityRowIsWholeAndCounted) {
  const std::regex color("<color=#[0-9A-F]{6}>");
  for (int id = 0; id < ability.size(); ++id) {
    SCOPED_TRACE(fmt::format("row {}", id));
    // This works both ways: a counted row without a name fails, and so does a named row that no
    // range reaches. The test stops here, as a wrong range would make the remaining checks report
    // noise.
    ASSERT_EQ(HasText(ability, id, col::kName), Has(all, id)) << "a range's count is wrong";
    if (!Has(all, id)) continue;
    EXPECT_TRUE(std::regex_match(ability.Text(id, col::kNameColor), color));
    EXPECT_EQ(ability.Text(id, col::kKind) == cell::kMagic, Has(spells, id));
    EXPECT_GE(ability.Int(id, col::kRequiredLevel), 0);
    EXPECT_GE(ability.Int(id, col::kMaxLevel), 1);
    // A row with a base counts as a level of it.
    EXPECT_EQ(ability.Int(id, col::kBaseAbility) != 0, Has(options, id));
    for (col::Name column : col::kCharacteristicLevels) EXPECT_TRUE(ability.Int(id, column) == 0 || Has(spells, id));
    // An id that FindEffect does not know fails, and so does a sum of 0, which means a forgotten
    // value or two slots that cancel out.
    for (const auto& [effect, value] : EffectsOf(id)) EXPECT_TRUE(FindEffect(effect) && value != 0) << effect;

    // An offer shows one line more from its second level on.
    const int lines = ability.Int(id, col::kLineCount) + (id <= kLastSpell && id != row::kHealOffer);
    ASSERT_GE(lines, 1);
    ASSERT_LE(lines, Has(artifacts, id) || Has(combinations, id) ? 5 : Has(Join({research1, research2}), id) ? 2 : 3);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(HasText(ability, id, col::kLines[i]), i < lines) << col::kLines[i];
      // Combinations need a valid colour for all five lines, even for those without a text. For
      // other rows the unused colours are not looked at.
      if (i >= lines && !Has(combinations, id)) continue;
      EXPECT_TRUE(std::regex_match(ability.Text(id, col::kLineColors[i]), color)) << col::kLineColors[i];
    }
  }
}

TEST_F(Tables, TheFiguresInATextAreItsValues) {
  for (int id : all) {
    std::string text;
    for (col::Name column : col::kLines) text += ability.Text(id, column) + " / ";
    SCOPED_TRACE(fmt::format("row {}: {}", id, text));
    std::multiset<int> figures = Figures(text);
    const auto cross_off = [&](int value) {
      // Figures are in hundredths, so a value of 15 is first looked for as a written "15", which
      // is 1500, and then as "0.15", which is 15.
      auto figure = figures.find(std::abs(value) * 100);
      if (figure == figures.end()) figure = figures.find(std::abs(value));
      if (figure == figures.end()) return false;
      // Erasing through the iterator removes one copy, so two effects with the same value need the
      // figure twice.
      figures.erase(figure);
      return true;
    };
    for (const auto& [effect, value] : EffectsOf(id)) {
      // Effects with these endings, and the start artifact, are described without a number. They
      // are not crossed off either, so a figure written for one of them is left over and fails at
      // the end.
      const bool told_in_words = EffectIsNamed(effect, "_P") || EffectIsNamed(effect, "ON") ||
                                 EffectIsNamed(effect, "AriseRatio") || effect == kStartArtifact;
      EXPECT_TRUE(told_in_words || cross_off(value)) << "effect " << effect << " is not told";
    }
    // Classes and subjects may also quote the level and the values of what they start with.
    const Ids starts = StartsWith(id);
    // The set visits each starting ability once, while the count in the list with repeats gives
    // its level.
    for (int start : std::set<int>(starts.begin(), starts.end())) {
      // The result is ignored because quoting the level is optional. A level of 1 is not crossed
      // off, so a stray "1" in the text still shows up.
      if (const int level = std::ranges::count(starts, start); level > 1) cross_off(level);
      // For a spell just the level may be quoted, as its own values are not part of a class or
      // subject text.
      if (start <= kLastSpell) continue;
      for (const auto& [effect, value] : EffectsOf(start)) cross_off(value);
    }
    EXPECT_EQ(figures, std::multiset<int>{}) << "figures, in hundredths, that no effect has";
  }
}

TEST_F(Tables, EverySpellUnlocksAndCanBeMastered) {
  // Entry i is the effect that spell i must grant with a value of 1, so this list has to follow
  // the order of the spell rows.
  const Ids ownership = {120, 160, 190, 210, 230, 250, 280, 300, 320, 350, 370, 390, 420, 440, 460, 480, 510, 530, 550};
  ASSERT_EQ(options.size(), spells.size() * 4);
  for (size_t i = 0; i < spells.size(); ++i) {
    const int spell = spells[i];
    SCOPED_TRACE(fmt::format("row {}", spell));
    EXPECT_EQ(EffectsOf(spell)[ownership[i]], 1);
    EXPECT_EQ(ability.Int(spell, col::kRequiredLevel) > 0, spell == row::kArmageddon);
    int previous = 1;  // a characteristic at level 1 would take the place of the unlocking
    for (col::Name column : col::kCharacteristicLevels) {
      // The levels have to rise strictly: 3, 5, 7 passes, while 3, 3, 7 fails because two
      // characteristics would fall on one level.
      EXPECT_GT(ability.Int(spell, column), previous);
      previous = ability.Int(spell, column);
    }
    EXPECT_LE(previous, ability.Int(spell, col::kMaxLevel));
    // Four options of at least one level each outlast the three choices.
    for (int option : Range(options[i * 4], 4)) {
      EXPECT_EQ(ability.Int(option, col::kBaseAbility), spell) << option;
      EXPECT_EQ(ability.Int(option, col::kRequiredLevel), 0) << option;
      EXPECT_TRUE(Has(Range(1, 6), ability.Int(option, col::kCharacteristicId))) << option;
    }
  }
}

TEST_F(Tables, CombinationsStartFromTheSpellTheyChangeAndShareNoPair) {
  // Entry i is the spell that combination i changes. It has to be the first ingredient, so a new
  // combination needs its entry here at the same place.
  const Ids changed = {21, 24, 31, 32, 26, 31, 20, 18, 27, 33, 18, 21, 17, 30, 22, 16,
                       26, 23, 20, 32, 33, 23, 17, 19, 24, 18, 28, 27, 17, 24, 28};
  ASSERT_EQ(combinations.size(), changed.size());
  // A set of two ids has no order, so 21 with 24 and 24 with 21 count as the same pair.
  std::set<std::set<int>> pairs;
  for (int id : combinations) {
    const int first = ability.Int(id, col::kIngredients[0]), second = ability.Int(id, col::kIngredients[1]);
    EXPECT_EQ(first, changed[id - row::kFirstCombination]) << id;
    EXPECT_TRUE(Has(spells, second) && second != kLastSpell && second != first) << id;
    EXPECT_TRUE(pairs.insert(std::set<int>{first, second}).second) << id;
  }
}

// A spell's second line is the only place where the player can learn the pairs.
TEST_F(Tables, ASpellNamesThePartnersThatChangeItAndNoStranger) {
  // Here the order matters, unlike in the test above: the first id is the spell that is changed,
  // the second its partner.
  std::set<std::pair<int, int>> pairs;
  for (int id : combinations)
    pairs.emplace(ability.Int(id, col::kIngredients[0]), ability.Int(id, col::kIngredients[1]));
  for (const Table& table : {ability, Load("Kor_Dictionary_Ability")}) {
    for (int spell : spells) {
      const std::string line = table.Text(spell, col::kLines[1]);
      for (int other : spells) {
        // The partner may name the spell it changes but need not. If 21 is changed by 24, row 21
        // has to name 24, while row 24 is free to leave out 21.
        if (pairs.contains({other, spell})) continue;  // named if there is room
        const bool named = line.find(table.Text(other, col::kName)) != std::string::npos;
        // A spell is also compared with itself. It is no partner of its own, so its second line
        // may not contain its own name.
        EXPECT_EQ(named, pairs.contains({spell, other})) << "row " << spell << ", spell " << other;
      }
    }
  }
}

TEST_F(Tables, StartingAbilitiesAreRealAndSkipNoCharacteristic) {
  std::set<int> granted;
  for (int class_id : Join({classes, mastered})) {
    for (int subject : subjects) {
      // Class and subject are joined because their starts add up: a spell in both begins the
      // battle at level 2.
      const Ids starts = Join({StartsWith(class_id), StartsWith(subject)});
      for (int start : starts) {
        ASSERT_TRUE(Has(basics, start) && start != row::kHealOffer) << class_id << ", " << subject;
        granted.insert(start);
        if (!Has(spells, start)) continue;
        // Starting at or beyond the first characteristic level would jump over that choice. With
        // the first one at level 3, two starts are the most allowed.
        EXPECT_LT(std::ranges::count(starts, start), ability.Int(start, col::kCharacteristicLevels[0])) << class_id;
      }
    }
  }
  for (int trait = kLastSpell + 1; trait <= row::kLastBasic; ++trait) {
    // A trait is not offered in battle, so some class or subject has to grant it or the player
    // could never get it.
    EXPECT_TRUE(granted.contains(trait) && ability.Int(trait, col::kRequiredLevel) > 0) << trait;
  }
  // A first battle opens with the magic bullet and no choice to make.
  EXPECT_EQ(Join({StartsWith(classes[0]), StartsWith(subjects[0])}), Ids{row::kMagicBullet});
  for (int id : {classes[0], subjects[0]}) EXPECT_EQ(EffectsOf(id)[kStartPicks] + EffectsOf(id)[kStartArtifact], 0);
}

TEST_F(Tables, NoTwoOfAKindAreAlike) {
  // Classes share a pool with their mastered forms, and so do both levels of research, so a
  // mastered class must differ from the plain one in name as well as in what it gives.
  for (const Ids& kind :
       {basics, Join({classes, mastered}), artifacts, Join({research1, research2}), cores, subjects}) {
    std::set<std::pair<Effects, Ids>> effects;
    std::set<std::string> names;
    for (int id : kind) {
      // Effects and starting abilities are compared together, so two classes with equal effects
      // pass if they start with different abilities.
      EXPECT_TRUE(effects.emplace(EffectsOf(id), StartsWith(id)).second) << id;
      EXPECT_TRUE(names.insert(ability.Text(id, col::kName)).second) << id;
    }
  }
}

TEST_F(Tables, ArtifactsGrantNoSpellAndNoGradeCanRunDry) {
  std::map<int, int> by_grade;
  for (int id : artifacts) {
    // For an artifact the required-level column holds its grade, from 1 to 3.
    ++by_grade[ability.Int(id, col::kRequiredLevel)];
    for (const auto& [effect, value] : EffectsOf(id)) EXPECT_FALSE(EffectIsNamed(effect, "_P")) << id;
  }
  // This has to come before the lookups below, because the brackets insert a missing grade with a
  // count of 0 and would hide a fourth or absent one.
  EXPECT_EQ(by_grade.size(), 3u);
  for (int grade : {1, 2, 3}) EXPECT_GT(by_grade[grade], 6) << "six may be equipped already";
  // Enough that a run meets few of them twice, the common ones most often.
  EXPECT_GE(artifacts.size(), 72u);
  EXPECT_GT(by_grade[1], by_grade[2]);
  EXPECT_GT(by_grade[2], by_grade[3]);
  EXPECT_GE(cores.size(), 20u);
}

TEST_F(Tables, EveryMechanicIsReachableAndNoBuildPassesALimit) {
  // Range takes a count, not an end, so these are effects 5 to 10 and 42 to 73, followed by the
  // single ones.
  for (int effect : Join({Range(5, 6), Range(42, 32), Ids{2, 137, 138, 150, 218, 270, 308, 358, 445, 446, 544}})) {
    EXPECT_TRUE(std::ranges::any_of(all, [&](int id) { return EffectsOf(id).contains(effect); })) << effect;
  }
  // Spirits, satellites, shield charges beyond the first two, the start artifact, and switches that must be exactly 1.
  const Effects limits = {{251, 8}, {303, 7}, {211, 3}, {kStartArtifact, 2}, {48, 1}, {50, 1},
                          {51, 1},  {52, 1},  {53, 1}};
  // MostOf errs upwards, so a pass holds for real builds too. A failure may come from a mixture
  // that no battle reaches, but the bound then proves nothing any more.
  for (const auto& [effect, limit] : limits) EXPECT_LE(MostOf(effect), limit) << FindEffect(effect)->name;
}

TEST_F(Tables, EnemiesSuitTheirPoolsAndBombersHaveAnExplosion) {
  const Table units = Load("Dictionary_UnitStat");
  std::set<int> used;
  for (int id = 11; id <= 26; ++id) {
    SCOPED_TRACE(fmt::format("unit {}", id));
    ASSERT_EQ(units.Int(id, "ID"), id);
    if (id == 19 || id == 20) continue;  // looks only
    for (col::Name column : {col::kMana, col::kAttack, col::kHpMax, col::kUnitSize}) {
      EXPECT_GT(units.Int(id, column), 0) << column;
    }
    for (col::Name column : {col::kMoveSpeed, col::kExplosionArea}) EXPECT_GE(units.Int(id, column), 0) << column;
    Ids codes;
    for (col::Name column : col::kSpecialEffects) codes.push_back(units.Int(id, column));
    // The codes of the units are gathered for the comparison after the loop, which fails both for
    // a code that is new and for one that no unit has any more.
    used.insert(codes.begin(), codes.end());
    EXPECT_EQ(Has(codes, 11), id == 23 || id >= 25);
    // Code 1 and an explosion id from this list have to come together; a unit with one of them
    // alone fails.
    EXPECT_EQ(Has(codes, 1), Has({20, 21, 22, 23, 25, 55}, units.Int(id, col::kExplosionId)));
    EXPECT_FALSE(Has(codes, 1) && Has(codes, 6)) << "it would survive its own blast";
  }
  EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 5, 6, 7, 10, 11}));
}

TEST_F(Tables, EachAreaTellsTheGoalThatOpensTheNext) {
  // Both counts have to match the areas, because the loop reads one survival entry and one kill
  // entry for each of them.
  for (int count_row : {0, 1}) ASSERT_EQ(explain.Int(count_row, col::kJournalCount), row::kAreas);
  for (int area = 1; area <= row::kAreas; ++area) {
    SCOPED_TRACE(fmt::format("area {}", area));
    for (col::Name column : {col::kAreaName, col::kAreaEffect, col::kAreaLines[0], col::kAreaLines[1]}) {
      EXPECT_TRUE(HasText(explain, area, column)) << column;
    }
    EXPECT_EQ(explain.Text(area, col::kAreaRecord), cell::kSurvivalTime);
    EXPECT_GE(explain.Int(area, col::kAreaPointRate), 0);
    for (int i = 1; i < 4; ++i) {
      // The four results have to rise strictly, as two equal ones could not be told apart.
      EXPECT_LT(explain.Int(area, col::kAreaResults[i - 1]), explain.Int(area, col::kAreaResults[i]));
    }

    const int minutes = explain.Int(area, col::kJournalGoalB);
    EXPECT_GE(minutes, 5);
    // The minutes are the sole figure allowed in the third line: a goal of 10 minutes has to be
    // written as "10", which Figures returns as 1000.
    EXPECT_EQ(Figures(explain.Text(area, col::kAreaLines[2])), std::multiset<int>{minutes * 100});
    // The goal is kept in minutes in the journal and in seconds among the results, so 10 here
    // means 600 there.
    EXPECT_EQ(explain.Int(area, col::kAreaResults[2]), minutes * 60);

    for (int entry : {area, row::kFirstKillJournal + area - 1}) {
      const bool survival = entry == area;
      EXPECT_TRUE(HasText(explain, entry, col::kJournalName) && HasText(explain, entry, col::kJournalLines[0]));
      EXPECT_EQ(explain.Int(entry, col::kJournalArea), area);
      EXPECT_EQ(explain.Text(entry, col::kJournalGoalKind), survival ? cell::kSurvivalCount : cell::kKillCount);
      EXPECT_GT(explain.Int(entry, col::kJournalGoalA), 0);
      EXPECT_GE(explain.Int(entry, col::kJournalGoalB), 0);
      // The survival entry of area 3 carries a 3. The last area has nothing left to open and kill
      // entries open none, so these hold 0.
      EXPECT_EQ(explain.Int(entry, col::kJournalRewardArea), survival && area < row::kAreas ? area : 0);
      EXPECT_GE(explain.Int(entry, col::kJournalRewardPoints), 0);
    }
  }
}

TEST_F(Tables, DeathTitlesResearchPricesAndInterfaceTextsHaveNoGaps) {
  for (int id : Range(0, 11)) {
    EXPECT_TRUE(HasText(explain, id, col::kDeathName) && HasText(explain, id, col::kDeathLines[0])) << id;
  }
  for (int id : Range(1, 31)) EXPECT_GT(explain.Int(id, col::kResearchPrice), 0) << id;
  // A threshold of 0 would hand every new save a free research point.
  for (int id : Range(1, 14)) EXPECT_GT(explain.Int(id, col::kResearchThreshold), 0) << id;

  const Table names = Load("Eng_Dictionary_Name");
  EXPECT_GE(names.size(), 30);
  // The highest row that a screen asks for by number; interface_texts_test.cpp checks those a screen lists.
  const std::map<col::Name, int> rows_read = {{col::kMainMenu, 10},    {col::kAutoSave, 4},
                                              {col::kClassChoice, 5},  {col::kAreaChoice, 4},
                                              {col::kResearch, 7},     {col::kExperiment, 4},
                                              {col::kOption, 11},      {col::kCloud, 22},
                                              {col::kBook, 5},         {col::kJournal, 5},
                                              {col::kExit, 3},         {col::kBattleInterface, 16},
                                              {col::kBattleRecord, 1}, {col::kBattleInformation, 22},
                                              {col::kArtifactGrade, 3}};
  for (const auto& [column, count] : rows_read) {
    // Range starts at 1, so the highest row is also the count: an entry of 4 covers rows 1 to 4.
    for (int id : Range(1, count)) EXPECT_TRUE(HasText(names, id, column)) << column << " row " << id;
  }
}

}  // namespace
}  // namespace spelltide
