/*
 * Drives the cloud transfer and the leaderboards by pressing their buttons, against a game service
 * that can be told to fail at one chosen step. The local disk and the cloud are separate files in
 * memory, so a test can wipe one and keep the other. A test sets a fault with Suffer, runs a
 * transfer to its result panel, and then compares progress, files and log with what they were
 * before.
 */
#include "config.h"
#include "database/saved_state.h"
#include "engine/application.h"
#include "engine/text.h"
#include "platform/local_game_services.h"
#include "support/save_test.h"

namespace spelltide {
namespace {

const std::string kCloudCopy = "/CloudData_Base";

// Offline is applied to the device and LocalDisk to the files; the remaining faults are acted out
// by the services.
enum class Fault { None, Offline, SignIn, SignedOut, Open, Commit, Read, Report, LocalDisk };

class FlakyServices final : public LocalGameServices {
 public:
  using LocalGameServices::LocalGameServices;

  Fault fault = Fault::None;
  std::vector<std::string> reported;

  void SignIn(Done done) override {
    // The refusal is posted rather than called on the spot, so the caller has left its own call
    // before the answer comes.
    if (fault == Fault::SignIn) return Application::Post(std::bind_front(done, false));
    LocalGameServices::SignIn(done);
    // The normal sign-in runs first and is undone right after it, unlike the SignIn fault, where
    // it does not run at all.
    if (fault == Fault::SignedOut) SignOut();
  }
  void Open(std::string_view name, Answer<SavedGame> opened) override {
    fault == Fault::Open ? Application::Post(std::bind_front(opened, std::nullopt))
                         : LocalGameServices::Open(name, opened);
  }
  void Commit(const SavedGame& game, const SavedGameUpdate& update, Done done) override {
    fault == Fault::Commit ? Application::Post(std::bind_front(done, false))
                           : LocalGameServices::Commit(game, update, done);
  }
  void Read(const SavedGame& game, Answer<std::string> read) override {
    fault == Fault::Read ? Application::Post(std::bind_front(read, std::nullopt)) : LocalGameServices::Read(game, read);
  }
  void ReportScore(std::string_view board, std::int64_t score, Done done) override {
    // The board is noted before the fault is looked at, so refused reports are on the list too.
    reported.emplace_back(board);
    fault == Fault::Report ? Application::Post(std::bind_front(done, false))
                           : LocalGameServices::ReportScore(board, score, done);
  }
};

class Cloud : public SaveTest {
 protected:
  Cloud() {
    // The game gets the fixture's own disk and services, so what they hold outlives a restart.
    options.adjust_host = [this](Host& host) {
      host.files = &disk;
      host.services = &services;
    };
  }

  void Open(const std::string& panel) {
    Restart();
    Do("menu");
    Do("press Obj_ButtonField" + panel + "_IN");
  }

  void Suffer(Fault fault) {
    // Each call sets the services, the device and the disk together, so a new fault replaces the
    // last one and Fault::None clears them all.
    services.fault = fault;
    host().device.is_online = fault != Fault::Offline;
    disk.fails = [=](int) { return fault == Fault::LocalDisk; };
  }

  // "Save" or "Load", from the settings panel to the result.
  CloudResult Transfer(const std::string& way) {
    Do("press Obj_ButtonCloud" + way + "_Option");
    Do("press Obj_ButtonCloud" + way + "_Apply");
    // The answer arrives some frames after the press, and the result may be read once its panel is
    // shown.
    Do("until Obj_FieldCloudResult true 1");
    return saves().CloudID;
  }

  // The services are built on these files, so they have to be declared first.
  MemoryFiles cloud;
  FlakyServices services{cloud};
};

TEST_F(Cloud, BringsProgressAndLanguageBackToAWipedDevice) {
  for (const bool korean : {false, true}) {
    disk.texts.clear();
    options.korean = korean;
    PlayAWhile();
    Open("Option");
    const Progress saved = CurrentProgress();
    const std::string label = DB::Label(col::kCloud, 1);
    ASSERT_EQ(Transfer("Save"), CloudResult::Saved);

    // Disk and language are both reset after saving, so the progress and the Korean labels checked
    // below can come from the cloud copy alone.
    disk.texts.clear();
    options.korean = false;
    Open("Option");
    ASSERT_EQ(DB::Game_Point, 0);
    ASSERT_EQ(Transfer("Load"), CloudResult::Loaded);
    EXPECT_EQ(Get("Text_CloudResultName"), "<color=#00FFFF>" + DB::Label(col::kCloud, 16) + "</color>");
    Do("press Obj_ButtonCloudResult");
    Do("menu");
    EXPECT_EQ(CurrentProgress(), saved);
    EXPECT_EQ(Get("Text_Point"), "P 1840");
    EXPECT_EQ(DB::Label(col::kCloud, 1), label);
  }
}

TEST_F(Cloud, EveryFailureEndsInItsResultAndTouchesNothing) {
  PlayAWhile();
  Open("Option");
  const Progress before = CurrentProgress();
  const FileTexts files = disk.texts;
  const std::string good = WriteCloudText({.points = 7});
  // Everything but the last character is intact, so a reader that applied the copy while still
  // going through it would leave a trace in the progress.
  const std::string bad_at_the_end = good.substr(0, good.size() - 1) + "x";
  // Each case gives the button, the fault, the text in the cloud, the expected result and the row
  // of the message in the cloud column.
  const std::tuple<std::string, Fault, std::string, CloudResult, int> cases[] = {
      {"Save", Fault::Offline, good, CloudResult::Offline, 11},
      {"Save", Fault::SignIn, good, CloudResult::SaveFailed, 15},
      {"Save", Fault::SignedOut, good, CloudResult::SaveFailed, 15},
      {"Save", Fault::Open, good, CloudResult::SaveFailed, 15},
      {"Save", Fault::Commit, good, CloudResult::SaveFailed, 15},
      {"Load", Fault::Offline, good, CloudResult::Offline, 11},
      {"Load", Fault::SignIn, good, CloudResult::LoadFailed, 19},
      {"Load", Fault::SignedOut, good, CloudResult::LoadFailed, 19},
      {"Load", Fault::Open, good, CloudResult::LoadFailed, 19},
      {"Load", Fault::Read, good, CloudResult::LoadFailed, 19},
      {"Load", Fault::None, bad_at_the_end, CloudResult::LoadFailed, 19},
      {"Load", Fault::None, "", CloudResult::Empty, 21},
      {"Load", Fault::LocalDisk, good, CloudResult::LoadFailed, 19},
  };
  for (int number = 0; const auto& [way, fault, copy, result, row] : cases) {
    SCOPED_TRACE(number++);
    // Each case starts from its own copy, so nothing is carried over from the case before.
    cloud.texts = {{kCloudCopy, copy}};
    Suffer(fault);
    EXPECT_EQ(Transfer(way), result);
    EXPECT_EQ(Get("Text_CloudResultExplain"), "<color=#FF3232>" + DB::Label(col::kCloud, row) + "</color>");
    Do("press Obj_ButtonCloudResult");

    // The fault has to be lifted before the save below, or the disk would go on refusing and the
    // comparison of its files would show nothing.
    Suffer(Fault::None);
    saves().AutoSaveLocalData_Save();  // would carry along whatever the disk had refused
    EXPECT_EQ(CurrentProgress(), before);
    // After a failed save this shows that the old copy in the cloud was not overwritten.
    EXPECT_EQ(cloud.texts[kCloudCopy], copy);
    for (const auto& [name, text] : files) EXPECT_EQ(disk.texts[name], text) << name;
  }
}

TEST_F(Cloud, LeaderboardsTakeEveryAreaAndKeepTheBest) {
  PlayAWhile();
  Open("Rank");
  const auto show = [this] {
    // The counts and comparisons below concern one attempt, so the lines of earlier ones have to
    // go.
    log.clear();
    Do("press Obj_ButtonLeaderBoard");
    RunFrames(3);
    return Get("Obj_FieldLeaderboards").get<bool>();
  };
  const auto time_of_area_3 = [this] { return game().FindObject("Obj_FieldLeaderboards/3/Time")->Get<Text>()->text; };

  Suffer(Fault::Offline);
  EXPECT_FALSE(show());
  EXPECT_EQ(log, std::vector<std::string>{"인터넷 연결 : X"});
  Suffer(Fault::SignIn);
  EXPECT_FALSE(show());
  EXPECT_EQ(log, std::vector<std::string>{"Fall"});

  Suffer(Fault::None);
  ASSERT_TRUE(show());
  EXPECT_EQ(log.front(), "Success : " + services.PlayerName());
  EXPECT_EQ(std::ranges::count(log, "ReportLeaderBoard Success"), 8);
  // The boards are reported from the last to the first, hence the reversed list.
  EXPECT_EQ(services.reported,
            std::vector<std::string>(std::rbegin(config::kLeaderboards), std::rend(config::kLeaderboards)));
  EXPECT_EQ(time_of_area_3(), "07:11");
  EXPECT_EQ(Do("buttons").size(), 1u) << "all beneath is blocked";
  Do("press Obj_ButtonLeaderboards_OUT");

  // A worse local time of 60 seconds is reported next. The board still has to show 07:11, which is
  // 431 seconds.
  DB::Array_AreaBestScoreNum[3] = 60;
  ASSERT_TRUE(show());
  EXPECT_EQ(time_of_area_3(), "07:11");
  Do("back");
  EXPECT_EQ(Get("Obj_FieldLeaderboards"), false);
  // The back key closes the topmost panel and must not ask to leave the game in the same press.
  EXPECT_EQ(Get("Obj_CanvasGameExit"), false);

  Suffer(Fault::Report);
  // A refused report does not keep the boards from opening; it just leaves a line in the log for
  // each of the eight.
  EXPECT_TRUE(show());
  EXPECT_EQ(std::ranges::count(log, "ReportLeaderBoard Fall"), 8);
}

}  // namespace
}  // namespace spelltide
