// A battle can be replayed from its seed, and left at any moment without spoiling the next one.
#include "battle/battle_manager.h"
#include "battle/item.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using Replay = GameTest;

TEST_F(Replay, OneSeedAndOneScriptGiveOneGame) {
  const std::string saves = options.data_directory;
  // Plays the same script in a directory of its own, so that no run starts from the saves of
  // another. The options take effect through Restart, which builds the game anew.
  const auto play = [&](std::uint64_t seed, const char* directory, bool draws) {
    options.data_directory = saves + directory;
    options.seed = seed;
    options.draws = draws;
    Restart();
    Do("battle 91 4");
    Do("autoplay 20");
    return Do("hash");
  };
  const nlohmann::json first = play(7, "/first", true);
  // Drawing is off here and was on in the first run, so this also shows that drawing has no
  // influence on the game.
  EXPECT_EQ(play(7, "/again", false), first);
  EXPECT_NE(play(8, "/other", false), first);
}

// A state to leave a battle from, reached by running the commands in order.
struct Moment {
  const char* name;
  int area;
  bool at_a_chest;
  std::vector<const char*> commands;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class Leaving : public GameTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(Leaving, EndsInTheMenuWithTimeRunning) {
  const Moment& moment = GetParam();
  options.draws = false;
  EnterBattle(row::kFirstClass, moment.area);
  if (moment.at_a_chest) Find<C_Battle_Manager>().PlaceItem(item_kind::kChest, {});
  Run(0.5f);
  // Do throws when a command fails, so a moment that can't be reached fails the test instead of
  // passing unnoticed.
  for (const char* command : moment.commands) Do(command);

  Do("finish");
  EXPECT_EQ(Get("scene"), "A_MainMenu");
  // Several moments are left while paused, and a time scale of 0 carried into the menu would
  // freeze it.
  EXPECT_GT(Time::scale, 0);
  EXPECT_EQ(DB::Array_Int_AutoSaveGame[0], 0);
}

const Moment kMoments[] = {
    {"ViewOverAChoice", 6, false, {"back", "press Obj_Button_AbilityShow_IN"}},
    {"ChoiceTakenWhileFalling", 6, false, {"back", "press Obj_ButtonStopGiveUp", "press Obj_FieldAbility/0"}},
    {"QuitDialogOverAChest", 1, true, {"back", "press Obj_ButtonGameExit_IN"}},
    {"ArtifactDetail",
     1,
     true,
     {"press Obj_Artifact_Equip01", "press Obj_Button_ArtifactSelect", "wait 0.5", "back",
      "press Obj_Button_ArtifactShow_IN", "press Obj_FieldArtifactShow/Obj_Artifact_Equip01",
      "expect Obj_FieldArtifactDetailA true"}},
    {"Resuming", 1, false, {"back", "back"}},
    {"PausedInTheFirstFall", 1, false, {"set Unit_Hp 1", "spawn 14 0 0", "until Unit_IsLive false", "back"}},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AnyMoment, Leaving, ::testing::ValuesIn(kMoments),
                         [](const auto& moment) { return moment.param.name; });

}  // namespace
}  // namespace spelltide
