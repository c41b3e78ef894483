// A careless player: taps anything, at any moment, through every screen of the battle.
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "abilities/ability_manager.h"
#include "abilities/artifact_manager.h"
#include "battle/battle_manager.h"
#include "player/ally_unit.h"
#include "support/game_test.h"

namespace spelltide {
namespace {

using Mage = C_Battle_AllyUnit;

// The parameter seeds both the game and the taps, and its parity picks the language: seed 1 plays
// in English, seed 2 in Korean.
class RandomTaps : public GameTest, public testing::WithParamInterface<int> {
 protected:
  RandomTaps() : random_(GetParam()) {
    options.seed = GetParam();
    options.korean = GetParam() % 2 == 0;
  }

  // Each call uses up one random number, so adding or reordering calls changes the whole run that
  // follows for a seed.
  bool OneIn(unsigned count) { return random_() % count == 0; }
  bool InBattle() { return game().engine().scene_name() == scene_name::kBattleField; }
  bool Shown(const std::string& name) { return game().FindObject(name)->live(); }

  // With fusions to be had, and a start artifact owed after the first choice.
  void BeginBattle() {
    EnterBattle();
    for (int spell = V_Ability_Manager::kFirstIngredient; spell <= V_Ability_Manager::kLastIngredient; ++spell) {
      // About three in four ingredients are mastered, so the possible fusions differ from battle
      // to battle.
      if (!OneIn(4)) V_Ability_Manager::RecordMastery(spell);
    }
    DB::ApplyStartArtifactLevel = 1;
  }

  // What the field may bring while the time runs.
  void Befall() {
    if (OneIn(40)) {
      Mage::Unit_Hp = 0;
      Find<Mage>().Unit_StatBar();
    } else if (OneIn(4)) {
      DB::ArtifactType = artifact_type::kFineChest;
      Find<V_Artifact_Manager>().Create_Artifact();
    } else {
      // Clears the wait after a declined combination, so that it can be offered again soon. The
      // gain of 1.4 times the cost pays for a level and leaves mana towards the next.
      V_Ability_Manager::AbilityFunction_DelayNum = 0;
      Find<V_Ability_Manager>().ManaGain(DB::AllyUnitGlobal_ManaCost * 1.4f);
    }
  }

  void Act() {
    std::vector<Object*> buttons = game().Pressable(scene().canvas());
    const bool may_give_up = OneIn(20);
    // Obj_ButtonGameExit_ON is left out entirely, and giving up is allowed in only one action of
    // twenty, so that battles last long enough to reach the other screens.
    std::erase_if(buttons, [&](const Object* button) {
      return button->name() == "Obj_ButtonGameExit_ON" || (button->name() == "Obj_ButtonStopGiveUp" && !may_give_up);
    });
    if (OneIn(12)) {
      Do(OneIn(4) ? "background" : "back");
    } else if (buttons.empty() || OneIn(6)) {
      Run(0.3f);
    } else {
      game().Press(*buttons[random_() % buttons.size()]);
    }
    Run(0.1f);  // no finger is quicker, and a revival takes that long to close the pause panel
  }

 private:
  std::mt19937 random_;
};

TEST_P(RandomTaps, FindNoDeadEndAndNoChoiceOverARunningBattle) {
  constexpr int kSteps = 1500, kMostStepsHeld = 400;
  const std::set<std::string> screens{"Obj_CanvasAbility", "Obj_CanvasAbilityFunction", "Obj_CanvasArtifact",
                                      "Obj_FieldStop",     "Obj_FieldAbilityShow",      "Obj_FieldArtifactShow",
                                      "Obj_CanvasGameExit"};
  std::set<std::string> seen;

  BeginBattle();
  // Counts the steps in a row without running play; a single playing step sets it back to 0.
  for (int step = 0, held = 0; step < kSteps; ++step) {
    // A battle that was given up or lost is followed by a new one, so the steps are not spent
    // outside the field.
    if (!InBattle()) {
      Do("menu");
      BeginBattle();
    }
    std::set<std::string> shown;
    std::ranges::copy_if(screens, std::inserter(shown, shown.end()), [&](const auto& name) { return Shown(name); });
    seen.insert(shown.begin(), shown.end());
    SCOPED_TRACE(testing::PrintToString(shown) + " at step " + std::to_string(step));

    const bool playing = C_Battle_Manager::Battle_IsPlay && Mage::Unit_IsLive && Time::scale > 0;
    held = playing ? 0 : held + 1;
    ASSERT_LT(held, kMostStepsHeld) << "there is no way on";
    // While the battle runs, none of the listed screens may be visible.
    ASSERT_TRUE(!playing || shown.empty());
    // Events befall only a running battle, in about half of its steps. In a halted one each step
    // is a player's action, which has to find the way out.
    playing&& OneIn(2) ? Befall() : Act();
  }

  // Every screen must have appeared at least once, or the checks above would have proved nothing
  // about it.
  EXPECT_EQ(seen, screens);
  const HeadlessGame::Measurements measured = game().TakeMeasurements();
  EXPECT_THAT(measured.missing, testing::IsEmpty());
  EXPECT_THAT(measured.overflowing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Values(1, 2));

}  // namespace
}  // namespace spelltide
