/*
 * Checks what reaches the local disk and what a restart makes of it: first runs, plain files of an
 * old version, damaged files, a full disk and saved battles. The tests put texts straight into the
 * files in memory, load the game again, and compare its progress or the offered battle with an
 * expected copy. A damaged file costs just the values it held and is kept under another name.
 */
#include "battle/battle_manager.h"
#include "config.h"
#include "database/saved_state.h"
#include "support/save_test.h"

namespace spelltide {
namespace {

const std::string kSingle = "/List_SingleValue.json", kGlobal = "/List_GlobalValue.json";
const std::string kMarker = "/List_FirstValue.json", kFlags = "/Array_RestoreValue.json";
const std::string kClasses = "/List_AbilityClassObtain.json", kResearch = "/Array_ResearchCore_Level.json";
const std::string kBattleIntegers = "/Array_Int_AutoSaveGame.json";

using LocalSave = SaveTest;

TEST_F(LocalSave, AFirstRunWritesWhatTheMigrationsTouchAndASecondWritesNothing) {
  Load();
  std::set<std::string> expected{
      kMarker, kSingle, "/Array_AreaBestScoreNum.json", kResearch, "/Array_JournalProgress.json", kFlags};
  for (const BattleFile file : kBattleFiles) expected.emplace(NameOf(file));
  std::set<std::string> written;
  for (const auto& file : disk.texts) written.insert(file.first);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(disk.texts[kMarker], "[\"" + std::string(config::kSaveMarker) + "\"]");
  // Flags 1 to 5 are set even though a first run has nothing to migrate, so the steps they stand
  // for are not taken up later.
  EXPECT_EQ(Deciphered(kFlags), "[0,1,1,1,1,1,0,0,0,0]");

  // The counter starts again from 0 here, so the check below covers the second load by itself.
  disk.operations = 0;
  Load();
  EXPECT_EQ(disk.operations, 0);
}

TEST_F(LocalSave, ProgressAndLanguageOutliveTheProcessAndTheMarker) {
  options.korean = true;
  PlayAWhile();
  const Progress saved = CurrentProgress();
  // The option goes back to English before loading, so the Korean label at the end has to come
  // from the save.
  options.korean = false;
  // Progress without a marker must not be mistaken for a first run, which would start from
  // nothing.
  disk.texts.erase(kMarker);
  Load();
  EXPECT_EQ(CurrentProgress(), saved);
  EXPECT_EQ(DB::Label(col::kCloud, 1), Z_CSVReader::Read("Kor_Dictionary_Name").Text(1, col::kCloud));
}

TEST_F(LocalSave, PlainFilesOfAnOldVersionAreMigratedOnceAndEnciphered) {
  SavedBattle battle;
  // The old files also hold an unfinished battle with 25 points, which the migration ends and pays
  // out.
  battle.integers[SavedBattle::kIsSaved] = 1;
  battle.integers[SavedBattle::kCellPoints] = 25;
  disk.texts = {{kSingle, R"(["0","0","0","0","0","500","40","77","1"])"},
                {kGlobal, R"(["True","True","True","True","True","2","0","3","True","3","2"])"},
                {kClasses, "[91,100]"},
                {kResearch, "[0,3,1]"},
                {"/Array_AreaBestScoreNum.json", "[0,9000,1,9000,9000,9000,9000]"},
                {"/Array_JournalProgress.json", "[0,0,0,0,0,1,1,1,1]"},
                {kBattleIntegers, WriteBattleFile(BattleFile::Integers, battle)}};
  Load();

  const Progress migrated = CurrentProgress();
  // The single values hold 500 points and the unfinished battle adds its 25, and the battle is no
  // longer offered.
  EXPECT_EQ(migrated.points, 525);
  EXPECT_FALSE(DB::Game_IsAutoSave);
  EXPECT_EQ(migrated.classes.size(), 24u);
  EXPECT_EQ(migrated.subjects_owned, (std::array<bool, 50>{false, true, true, true, true}));
  // The times of areas 3 and 5 are reset, while the others, even the 1 second of area 2, stay as
  // they were.
  EXPECT_EQ(migrated.best_times, (std::array<int, 30>{0, 9000, 1, 0, 9000, 0, 9000}));
  EXPECT_EQ(migrated.journal, (std::array<int, 80>{0, 1, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(migrated.research, (std::array<int, 50>{}));
  // The research itself is cleared, and its points are given back, one for each research level.
  EXPECT_EQ(migrated.research_points, migrated.research_level);
  // The level is the highest whose threshold is met: at most 3360 for this one and more than 3360
  // for the next.
  EXPECT_LE(DB::Dictionary_Explain.Int(migrated.research_level, col::kResearchThreshold), 4 * 840);
  EXPECT_GT(DB::Dictionary_Explain.Int(migrated.research_level + 1, col::kResearchThreshold), 4 * 840);
  // Plain files begin with a bracket, so a bracket left in any file but the marker means that it
  // was not enciphered.
  for (const auto& [name, text] : disk.texts) EXPECT_EQ(text.find('[') != text.npos, name == kMarker) << name;

  // A second load may not migrate again, or the refund and the resets would be applied to migrated
  // values.
  Load();
  EXPECT_EQ(CurrentProgress(), migrated);
}

TEST_F(LocalSave, ADamagedFileIsSetAsideAndTheOthersLoad) {
  PlayAWhile();
  const FileTexts whole = disk.texts;
  const Progress saved = CurrentProgress();
  // These functions describe the damage: each takes out of the expected progress what the spoilt
  // file held, and the rest has to survive.
  const auto lose_tallies = [](Progress& p) { p.points = p.research_level = 0; };
  const auto lose_settings = [](Progress& p) { p.stick_size = 3; };
  const auto lose_classes = [](Progress& p) { p.classes = {91}; };
  const auto lose_nothing = [](Progress&) {};
  // One bad entry costs the whole file: "[91,7000]" falls back to class 91 because the list is
  // rejected, not because 7000 is filtered out. The last three files hold no progress, so losing
  // them changes nothing.
  const std::tuple<std::string, std::string, void (*)(Progress&)> cases[] = {
      {kSingle, "", lose_tallies},
      {kSingle, whole.at(kSingle).substr(0, 30), lose_tallies},
      {kSingle, "3q2+796tvu/erb7v3q2+7w==", lose_tallies},  // under another key
      {kSingle, R"(["0","0","0","0","0","900","0","0","99"])", lose_tallies},
      {kGlobal, R"(["True","True","True","True","True","2","0","1","True","50","2"])", lose_settings},
      {kGlobal, Z_AESCrypto::AESEncrypt128("{}"), lose_settings},
      {kClasses, "[91,7000]", lose_classes},
      {kClasses, "[]", lose_classes},
      {kClasses, "[16]", lose_classes},
      {kResearch, "[0,1,1,3]", [](Progress& p) { p.research = {}; }},
      {"/List_Book_Artifact.json", "[true]", [](Progress& p) { p.book_artifacts = {}; }},
      {kFlags, "[0,0,0]", lose_nothing},
      {kMarker, "[\"LAN", lose_nothing},
      {kBattleIntegers, "[[1]]", lose_nothing},
  };
  for (const auto& [name, text, lose] : cases) {
    SCOPED_TRACE(name + " = " + text);
    // The other files are made whole again, so each case has one damaged file.
    disk.texts = whole;
    disk.texts[name] = text;
    log.clear();
    Restart();
    Do("menu");
    Progress expected = saved;
    lose(expected);
    EXPECT_EQ(CurrentProgress(), expected);
    // The damaged text has to be kept word for word beside the new file, not thrown away.
    EXPECT_EQ(disk.Read(name + ".damaged"), text);
    EXPECT_TRUE(Logged(name));
    // Opening the class panel shows that the menu still works with the values it fell back to.
    Do("press Obj_ButtonFieldClass_IN");
  }
}

TEST_F(LocalSave, FlagsThatWereSetAsideAndNotYetReplacedStillCountAsDone) {
  PlayAWhile();
  const Progress saved = CurrentProgress();
  // This is the state after the flags were set aside and before new ones were written. Taking
  // missing flags for undone migrations would reset progress that is already migrated.
  disk.Rename(kFlags, kFlags + ".damaged");
  Load();
  EXPECT_EQ(CurrentProgress(), saved);
}

TEST_F(LocalSave, PlayGoesOnWithNothingLostWhileTheDiskIsFull) {
  PlayAWhile();
  const std::string before = disk.texts[kSingle];
  // Each disk operation fails from here on, so the points can live on in memory alone.
  disk.fails = [](int) { return true; };
  DB::Game_Point = 5000;
  saves().SaveLocalData(CloudType::Restart);
  RunFrames(2);
  Do("menu");
  EXPECT_TRUE(Logged("Could not save"));
  // A failed write may not leave a cut or empty file behind, so the old text still has to be
  // there.
  EXPECT_EQ(disk.texts[kSingle], before);
  EXPECT_EQ(DB::Game_Point, 5000);

  disk.fails = [](int) { return false; };
  saves().SaveLocalData();
  Load();
  EXPECT_EQ(DB::Game_Point, 5000);
}

TEST_F(LocalSave, ABattleIsOfferedAgainUntilItIsDiscarded) {
  Do("battle 92 2");
  Find<C_Battle_Manager>().StartAutoSave();
  const SavedBattle saved = CurrentAutosave();
  Load();
  EXPECT_TRUE(DB::Game_IsAutoSave);
  // Comparing the written form covers all fields of a battle and tells which file differs.
  for (const BattleFile file : kBattleFiles)
    EXPECT_EQ(WriteBattleFile(file, CurrentAutosave()), WriteBattleFile(file, saved));

  saves().AutoSaveLocalData_SaveReset();
  // Once the battle is discarded its other files do not matter, so even nonsense in one of them
  // must not be reported as damage.
  disk.texts["/List_AllyAbilityLearn_AutoSave.json"] = "not even read";
  Load();
  EXPECT_FALSE(DB::Game_IsAutoSave);
  EXPECT_FALSE(Logged("damaged"));
}

TEST_F(LocalSave, ABattleSavedWithALevelDueOffersItOnceTheFadeHasLifted) {
  Do("battle 91 1");
  // Stock equal to cost means that a level is due at the very moment of saving.
  DB::AllyUnitGlobal_ManaStock = DB::AllyUnitGlobal_ManaCost;
  Find<C_Battle_Manager>().StartAutoSave();
  Restart();
  Do("menu");
  Do("press Obj_ButtonAutoSave_IN");
  Do("until AbilityActiveNum 1 5");
  // The choice must not open under the fade, so by the time it is active the fade has to be gone.
  EXPECT_EQ(Get("Obj_Fade"), false);
}

TEST_F(LocalSave, ABattleWithAWildIdIsNotOffered) {
  Do("battle 91 1");
  Find<C_Battle_Manager>().StartAutoSave();
  const SavedBattle sound = CurrentAutosave();
  const FileTexts whole = disk.texts;
  // Each case names the file and spoils one value in it that is well formed but outside its range,
  // so parsing alone does not catch it.
  const std::pair<BattleFile, void (*)(SavedBattle&)> cases[] = {
      {BattleFile::Integers, [](SavedBattle& b) { b.integers[SavedBattle::kArea] = 9; }},
      {BattleFile::Integers, [](SavedBattle& b) { b.integers[SavedBattle::kLandType] = 21; }},
      {BattleFile::Integers, [](SavedBattle& b) { b.integers[SavedBattle::kClass] = 115; }},
      {BattleFile::Integers, [](SavedBattle& b) { b.integers[SavedBattle::kLastArtifact] = 16; }},
      {BattleFile::Integers, [](SavedBattle& b) { b.integers[SavedBattle::kCellPoints] = -500; }},
      {BattleFile::Decimals, [](SavedBattle& b) { b.decimals[SavedBattle::kPointsPerKill] = 1e8; }},
      {BattleFile::Decimals, [](SavedBattle& b) { b.decimals[SavedBattle::kClock] = 1e30; }},
      {BattleFile::Decimals, [](SavedBattle& b) { b.decimals[SavedBattle::kManaCost] = 1e300; }},
      {BattleFile::Decimals, [](SavedBattle& b) { b.decimals[SavedBattle::kChoicesOwed] = 1e6; }},
      {BattleFile::Learned, [](SavedBattle& b) { b.learned.push_back(9999); }},
      {BattleFile::Combinations, [](SavedBattle& b) { b.combinations = {16}; }},
      {BattleFile::Offers, [](SavedBattle& b) { b.offers.push_back(-1); }},
      {BattleFile::EnemyMix, [](SavedBattle& b) { b.enemy_mix = {}; }},
      {BattleFile::SpecialMix, [](SavedBattle& b) { b.special_mix = {27}; }},
  };
  for (int number = 0; const auto& [file, spoil] : cases) {
    SCOPED_TRACE(number++);
    const std::string name(NameOf(file));
    // Each case spoils a fresh copy of the sound battle, so the wrong values do not pile up.
    SavedBattle battle = sound;
    spoil(battle);
    disk.texts = whole;
    disk.texts[name] = WriteBattleFile(file, battle);
    Load();
    EXPECT_FALSE(DB::Game_IsAutoSave);
    EXPECT_TRUE(disk.Exists(name + ".damaged"));
    // The refusal has to reach the disk as well: the integers file is written anew with zeros in
    // front, whichever file was spoilt.
    EXPECT_TRUE(Deciphered(kBattleIntegers).starts_with("[0,0,")) << "nor at the next start";
  }
}

}  // namespace
}  // namespace spelltide
