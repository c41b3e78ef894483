/*
 * Plays level-ups from the mana that pays for them to the statistics that result. A gain that
 * reaches the cost opens a choice, a pick moves one entry from the pool of possible levels to the
 * learned list, and ending the choice opens whatever is still owed or restarts the clock. The
 * tests set the static DB lists first, then go through the buttons or through DrawOffers, which
 * drops the choice again. Further groups cover the fusing of two mastered spells and the abilities
 * learned at the start of a battle.
 */
#include <map>

#include "abilities/choice_fixture.h"
#include "abilities/ingredient_button.h"

namespace spelltide {
namespace {

using namespace ::testing;
using LevelUpTest = ChoiceFixture;
using Mage = C_Battle_AllyUnit;

// A spell row with characteristic levels, whose options are found through DB::List_UnitAbilityCh.
constexpr int kFireball = 17;

TEST_F(LevelUpTest, TheExactCostOpensAChoiceAndAPickResumesPlay) {
  // The pool holds one entry for each level still to gain, so row 1 has two levels left but may
  // fill only one sheet.
  DB::List_AllyAbilityPossible = {1, 1, 2, 3};
  abilities().ManaGain(99.99f);
  EXPECT_EQ(Time::scale, 1);
  // The first gain stays in the stock, so it is cleared to make the next one hit the cost of 100
  // exactly.
  DB::AllyUnitGlobal_ManaStock = 0;
  abilities().ManaGain(100);
  EXPECT_EQ(Time::scale, 0);
  ASSERT_THAT(DB::List_AbilitySelect, UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ(abilities().Text_AbilityExit->text, "Skip and regain 25% mana");

  // The handlers are called directly, because Press would wait for the lock to end. Neither the
  // pick nor the skip may count yet.
  Offer(0).Button_SelectAbility();
  abilities().Button_AbilityExit();
  ASSERT_EQ(DB::AbilityActiveNum, 1) << "presses count only once the lock has ended";

  AwaitUnlock();
  const int picked = DB::List_AbilitySelect[1];
  Pick(1);
  EXPECT_THAT(DB::List_AllyAbilityLearn, ElementsAre(picked));
  // Only one of the four entries is used up, even if the picked row was 1, which had two.
  EXPECT_THAT(DB::List_AllyAbilityPossible, SizeIs(3));
  EXPECT_EQ(DB::AllyUnitGlobal_Level, 2);
  EXPECT_FLOAT_EQ(DB::AllyUnitGlobal_ManaCost, 115.2f);
  // The limit moves with the cost: 115.2 times 0.005 is 0.576.
  EXPECT_FLOAT_EQ(DB::AllyUnitGlobal_ManaObtainLimit, 0.576f);
  EXPECT_EQ(DB::Scene_PresentAdd, "");
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(LevelUpTest, ManaGainedDuringAChoiceWaitsForTheNextGain) {
  LevelUp();
  // This exceeds the next cost of 115.2, but neither the gain nor the pick opens a second choice.
  // The stock is compared with the cost at the next gain, and a gain of 0 is enough.
  abilities().ManaGain(150);
  Pick(0);
  EXPECT_EQ(DB::AllyUnitGlobal_ManaStock, 150);
  EXPECT_EQ(DB::AbilityActiveNum, 0);
  abilities().ManaGain(0);
  EXPECT_EQ(DB::AbilityActiveNum, 1);
}

TEST_F(LevelUpTest, ASkipRefundsManaAndKeepsItsOffersOutOfTheNextDraw) {
  DB::List_AllyAbilityPossible = {1, 2, 3, 4, 5, 6};
  DB::AllyUnitGlobal_ManaStock = 10;
  LevelUp();
  std::vector<int> seen = DB::List_AbilitySelect;
  Press("Obj_ButtonAbilityExit");
  // The stock of 10 grows to 110, the level takes 100 and the skip gives back 25, which leaves 35.
  // The level did not rise, so the cost is still 100 and the bar stands at 0.35.
  EXPECT_FLOAT_EQ(DB::AllyUnitGlobal_ManaStock, 35);
  EXPECT_FLOAT_EQ(abilities().Img_ManaBar_Front->fill_amount, 0.35f);
  EXPECT_EQ(DB::AllyUnitGlobal_Level, 1);

  // Three of the six rows were skipped, so the next draw has to consist of the other three.
  for (const int id : DrawOffers()) seen.push_back(id);
  EXPECT_THAT(seen, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(LevelUpTest, ARefundThatPaysForALevelOffersIt) {
  DB::AllyUnitGlobal_ManaStock = 80;
  LevelUp();
  Press("Obj_ButtonAbilityExit");
  // From 80 the stock goes to 180, then 80 after paying, then 105 with the refund. That pays for
  // another level at once and leaves 5.
  EXPECT_FLOAT_EQ(DB::AllyUnitGlobal_ManaStock, 5);
  ASSERT_EQ(DB::AbilityActiveNum, 1);
  EXPECT_EQ(DB::Scene_PresentAdd, "Ability");
  EXPECT_THAT(DB::List_AbilitySelect, Not(IsEmpty()));
  Pick(0);
  EXPECT_EQ(DB::AllyUnitGlobal_Level, 2) << "the refund paid for this level";
  EXPECT_EQ(DB::AbilityActiveNum, 0) << "and for one level only";
  EXPECT_EQ(DB::ApplyStartAbilityNum, 0);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(LevelUpTest, WhatIsOfferedDependsOnTheLevelAndThePool) {
  // Row 9 is held back at level 20 and joins the offers at 21. At 130 it is the only offer,
  // although the pool does not contain it. The two entries of row 1 fill one sheet, and an empty
  // pool offers nothing.
  const struct {
    int level;
    std::vector<int> pool, offers;
  } cases[] = {
      {20, {9, 1, 1, 2}, {1, 2}},
      {21, {9, 1, 1, 2}, {9, 1, 2}},
      {130, {1, 2, 3}, {9}},
      {5, {}, {}},
  };
  // Keeps Armageddon from joining the pool at the higher levels, which would upset the exact
  // offers.
  V_Ability_Manager::Armageddon_LevelON = 1;
  for (const auto& c : cases) {
    DB::AllyUnitGlobal_Level = c.level;
    DB::List_AllyAbilityPossible = c.pool;
    EXPECT_THAT(DrawOffers(), UnorderedElementsAreArray(c.offers)) << "level " << c.level;
  }

  DB::List_AllyAbilityPossible = {1, 2, 3, 4, 5, 6};
  // Six rows are available, so it is this modifier and not the size of the pool that limits the
  // offers to four.
  DB::AllyUnitVar_AbilitySelectNum = 2.5f;
  EXPECT_THAT(DrawOffers(), SizeIs(4));
}

TEST_F(LevelUpTest, ArmageddonJoinsThePoolOnceWithTheLevelsStillToGain) {
  const Table& table = DB::Dictionary_Ability;
  DB::List_AllyAbilityLearn = {row::kArmageddon};
  DB::List_AllyAbilityPossible.clear();
  // One level short of the requirement nothing is added, and the empty pool gives no offers. The
  // increment below reaches the requirement exactly.
  DB::AllyUnitGlobal_Level = table.Int(row::kArmageddon, col::kRequiredLevel) - 1;
  EXPECT_THAT(DrawOffers(), IsEmpty());
  ++DB::AllyUnitGlobal_Level;
  DrawOffers();
  DrawOffers();
  // One level is already learned, so the pool receives one entry fewer than the maximum level. The
  // second draw must not add them again.
  EXPECT_EQ(DB::List_AllyAbilityPossible,
            std::vector(table.Int(row::kArmageddon, col::kMaxLevel) - 1, row::kArmageddon));
}

TEST_F(LevelUpTest, LearnedSpellsWeighSixAndCoreAbilitiesComeRarelyFromLevelTwo) {
  DB::List_AllyAbilityLearn = {1, kFireball};
  DB::List_AllyAbilityPossible = {1, 2, 3, 18, kFireball};
  DB::List_AllyAbilityCorePossible = {row::kFirstCore};
  const auto count_first_offers = [&] {
    std::map<int, int> counts;
    // Only the first sheet is counted, because the later ones are drawn from what the earlier ones
    // left and have other odds.
    for (int i = 0; i < 600; ++i) ++counts[DrawOffers().front()];
    return counts;
  };
  std::map<int, int> counts = count_first_offers();
  // Fireball weighs 6 and the four other rows 1 each, so it should lead 6 of 10 draws, or 360 of
  // 600, and row 1 should lead 60. Row 1 is learned as well but gains no weight, as it is not a
  // spell. The tolerances are a little under four standard deviations.
  EXPECT_NEAR(counts[kFireball], 360, 45);
  EXPECT_NEAR(counts[1], 60, 28);
  EXPECT_EQ(counts[row::kFirstCore], 0);

  DB::AllyUnitGlobal_Level = 2;
  // The expected 42 of 600 is a chance of 7 percent.
  EXPECT_NEAR(count_first_offers()[row::kFirstCore], 42, 22);
  EXPECT_THAT(DB::List_Book_CoreAbility, ElementsAre(row::kFirstCore));
}

TEST_F(LevelUpTest, TheHealOfferHealsAndIsNeitherLearnedNorALevel) {
  V_Ability_Manager::Armageddon_LevelON = 1;
  DB::AllyUnitGlobal_Level = 21;
  DB::List_AllyAbilityPossible = {row::kHealOffer};
  Mage::Unit_Hp = 100;
  LevelUp();
  Pick(0);
  EXPECT_EQ(Mage::Unit_Hp, 100 + Mage::UnitApply_HpMax / 4);
  EXPECT_EQ(DB::AllyUnitGlobal_Level, 21);
  EXPECT_THAT(DB::List_AllyAbilityLearn, IsEmpty());
  EXPECT_THAT(DB::List_AllyAbilityPossible, ElementsAre(row::kHealOffer));
}

TEST_F(LevelUpTest, ACharacteristicLevelIsLearnedAsOneOfTheSpellsOptions) {
  const Table& table = DB::Dictionary_Ability;
  const int level = table.Int(kFireball, col::kCharacteristicLevels[0]);
  // The spell stands one level below its first characteristic level, so the next pick of it
  // reaches that level.
  std::vector<int> learned = DB::List_AllyAbilityLearn = std::vector(level - 1, kFireball);
  DB::List_AllyAbilityPossible = {kFireball, kFireball};
  LevelUp();
  EXPECT_EQ(Offer(0).Text_AbilityLevel->text, "Lv " + std::to_string(level));
  EXPECT_THAT(Offer(0).Text_AbilityEffect->text, EndsWith(DB::Label(col::kBattleInformation, 19) + "</color>"));

  // Options count as levels only from now on: the open sheet has been filled.
  const auto first = std::ranges::find(DB::List_UnitAbilityCh, kFireball) - DB::List_UnitAbilityCh.begin();
  // The option rows run parallel to DB::List_UnitAbilityCh, where a spell fills four neighbouring
  // entries. The index of its first entry therefore leads to the first of its four options.
  const int complete = row::kFirstOption + static_cast<int>(first);
  // The first option is filled to its maximum level. It still has a sheet, but that sheet must
  // refuse the press.
  learned.insert(learned.end(), table.Int(complete, col::kMaxLevel), complete);
  DB::List_AllyAbilityLearn = learned;
  Pick(0);
  ASSERT_EQ(DB::Scene_PresentAdd, "AbilityCh");
  EXPECT_THAT(DB::List_AbilitySelect, ElementsAre(complete, complete + 1, complete + 2, complete + 3));
  EXPECT_FALSE(Try("press Obj_ButtonAbilityExit"));
  EXPECT_FALSE(Try("press Obj_FieldAbility/0"));

  Pick(1);
  // The option is recorded in place of the spell itself, and both choices together raise the level
  // only once.
  learned.push_back(complete + 1);
  EXPECT_EQ(DB::List_AllyAbilityLearn, learned);
  EXPECT_EQ(DB::AllyUnitGlobal_Level, 2);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(LevelUpTest, OwedPicksComeFirstThenTheStartArtifactThenPlay) {
  // Two entries are just enough for the two picks below, so the artifact follows when the pool is
  // empty too.
  DB::List_AllyAbilityPossible = {1, 1};
  DB::ApplyStartAbilityNum = 2;
  DB::ApplyStartArtifactLevel = 2;
  LevelUp();
  Pick(0);
  Pick(0);
  ASSERT_EQ(DB::Scene_PresentAdd, "Artifact");
  // A start artifact level of 2 draws from the second grade.
  EXPECT_THAT(DB::List_ArtifactGrade_B, testing::Contains(DB::List_Book_Artifact.at(0)));
  EXPECT_EQ(Time::scale, 0);
  Press("Obj_Button_ArtifactIgnore");
  EXPECT_EQ(Time::scale, 1);

  DB::ApplyStartArtifactLevel = 3;
  DrawOffers();
  EXPECT_EQ(DB::ApplyStartArtifactLevel, 0);
  EXPECT_EQ(Time::scale, 1) << "a grade that cannot be drawn must not hold the battle";
}

TEST_F(LevelUpTest, ModifiersAreSummedAndAFirstLevelOnlyUnlocks) {
  // The rows are numbered from 0, and row 0 is blank because 0 also means an empty slot. Effect
  // 160 changes Bomb_P, 161 the bomb damage and 120 the bullets. Row 2 is row 1 with its pairs
  // swapped, and row 4 has the unknown effect 999 ahead of a known one.
  UseEffectRows({{}, {160, 1, 161, 20}, {161, 20, 160, 1}, {160, -70, 161, 5}, {120, 1, 999, 4, 13, 4, 161, 1}});
  const struct {
    std::vector<int> learned;
    int equipped;
    float owned, damage, bolts;
  } cases[] = {
      {{1}, 0, 1, 0, 0},        {{1, 1, 1}, 0, 1, 40, 0}, {{2}, 0, 1, 20, 0}, {{2}, 1, 1, 40, 0},
      {{3, 3}, 0, -100, 10, 0}, {{4, 4}, 0, 0, 2, 2},     {{}, 0, 0, 0, 0},
  };
  // The first level of row 1 unlocks the bomb and skips the damage after it; two more levels add
  // 20 each, making 40. Row 2 names the damage first, so it counts from the start, and row 1 worn
  // as an artifact then adds its 20 because the bomb is already owned. Two levels of -70 stop at
  // -100, and a negative value does not end the row.
  for (const auto& c : cases) {
    SCOPED_TRACE(PrintToString(c.learned));
    DB::List_AllyAbilityLearn = c.learned;
    DB::ArtifactID_Equip[6] = c.equipped;
    abilities().AbilityStatApply(V_Ability_Manager::ApplyType::RecomputeOnly);
    EXPECT_EQ(DB::AllyUnitVar_Bomb_P, c.owned);
    EXPECT_EQ(DB::AllyUnitVar_BombDamageRatioU, c.damage);
    EXPECT_EQ(DB::AllyUnitVar_MagicBullet_P, c.bolts);
    EXPECT_EQ(DB::AllyUnitVar_ManaRepayNum, 25);
  }
}

class CombinationTest : public ChoiceFixture {
 protected:
  void PressSpell(int spell) { Press("Obj_CanvasAbilityFunction/" + std::to_string(spell)); }

  // Gives the spells in the order the game reports their buttons; a path ending in /17 yields 17.
  std::vector<int> PressableSpells() {
    std::vector<int> spells;
    for (const std::string path : Do("buttons")) {
      if (path.starts_with("Obj_CanvasAbilityFunction/")) spells.push_back(std::stoi(path.substr(path.find('/') + 1)));
    }
    return spells;
  }

  // Learns all levels of a spell through the screens. At a characteristic level the pick opens the
  // options, so each sheet is tried until one is accepted and the choice closes. Refused presses
  // are expected, as an option may be complete.
  void Master(int spell) {
    const int levels = DB::Dictionary_Ability.Int(spell, col::kMaxLevel);
    DB::List_AllyAbilityPossible.assign(levels, spell);
    for (int level = 1; level <= levels; ++level) {
      LevelUp();
      Pick(0);
      for (int slot = 0; slot < 4 && DB::AbilityActiveNum != 0; ++slot) {
        Try("press Obj_FieldAbility/" + std::to_string(slot));
      }
    }
  }
};

TEST_F(CombinationTest, TwoSpellsAreMasteredAndCombinedByTaps) {
  const int first = DB::List_AbilityFunction01[0], second = DB::List_AbilityFunction02[0];
  V_Ability_Manager::Armageddon_LevelON = 1;
  Master(first);
  Master(second);
  const int level = DB::AllyUnitGlobal_Level;

  LevelUp();
  // Both spells have used up the pool, so the combination is the only offer left.
  ASSERT_THAT(DB::List_AbilitySelect, ElementsAre(row::kCombinationOffer));
  Pick(0);
  // Leaving the combination screen returns to the choice with the offer still there, so it can be
  // picked again.
  Press("Obj_ButtonAbilityFunction_OUT");
  Pick(0);
  PressSpell(first);
  EXPECT_FALSE(Try("press Obj_ButtonAbilityFunction_Decision"));
  PressSpell(second);
  Press("Obj_ButtonAbilityFunction_Decision");

  EXPECT_EQ(DB::List_AllyAbilityLearn.back(), row::kFirstCombination);
  EXPECT_EQ(DB::AllyUnitGlobal_Level, level + 1);
  EXPECT_THAT(C_Battle_Manager::List_AbilityFunction_MasterID, IsEmpty());
  EXPECT_THAT(C_Battle_Manager::List_AbilityFunction_ApplyID, IsEmpty());
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(CombinationTest, OnlyPartnersCanBePressedAndPicksCanBeTakenBack) {
  // Spell 33 is not mastered here, so filling the first list with it disables all but the three
  // pairs written next: 16 with 17, 17 with 18, and 17 with 19.
  std::ranges::fill(DB::List_AbilityFunction01, 33);
  std::ranges::copy(std::array{16, 17, 17}, DB::List_AbilityFunction01.begin());
  std::ranges::copy(std::array{17, 18, 19}, DB::List_AbilityFunction02.begin());
  for (const int spell : {16, 17, 18, 19}) V_Ability_Manager::RecordMastery(spell);
  LevelUp();
  Pick(0);

  // The first pick must come from the first list, the second from its partners in the other. With
  // 17 picked, 16 is therefore closed although they form a pair. Pressing a picked spell takes it
  // back, and pressing 19 while 18 is second replaces it. The panel is 1, 2 or 3 for no, one or
  // two picks.
  const struct {
    int press;
    std::vector<int> pressable;
    int panel;
  } steps[] = {
      {17, {17, 18, 19}, 2}, {18, {17, 18, 19}, 3}, {18, {17, 18, 19}, 2}, {17, {16, 17}, 1},
      {17, {17, 18, 19}, 2}, {18, {17, 18, 19}, 3}, {19, {17, 18, 19}, 3},
  };
  for (const auto& step : steps) {
    PressSpell(step.press);
    EXPECT_EQ(PressableSpells(), step.pressable);
    EXPECT_TRUE(abilities().Field_AbilityFunction[step.panel]->live());
  }
  Press("Obj_ButtonAbilityFunction_Decision");
  // The pair of 17 and 19 is the third in the lists, so it gives the third combination row. Its
  // spells leave the mastered list, and 16 and 18 stay.
  EXPECT_THAT(DB::List_AllyAbilityLearn, ElementsAre(row::kFirstCombination + 2));
  EXPECT_THAT(C_Battle_Manager::List_AbilityFunction_MasterID, ElementsAre(16, 18));
}

TEST_F(CombinationTest, TheButtonsShowWhatIsPickedAndWhatIsSpent) {
  std::ranges::fill(DB::List_AbilityFunction01, 33);
  std::ranges::copy(std::array{16, 18}, DB::List_AbilityFunction01.begin());
  std::ranges::copy(std::array{17, 19}, DB::List_AbilityFunction02.begin());
  // The first combination is already learned, which marks its ingredients 16 and 17 as spent.
  DB::List_AllyAbilityLearn = {row::kFirstCombination};
  for (const int spell : {18, 19}) V_Ability_Manager::RecordMastery(spell);
  LevelUp();
  Pick(0);

  constexpr Color kPlain{1, 1, 1}, kSpent{1, 0.75f, 0.75f}, kFirst{1, 1, 0.55f}, kSecond{0.75f, 1, 0.75f};
  const struct {
    int press;  // 0 for none
    std::map<int, Color> tints;
  } steps[] = {
      {0, {{16, kSpent}, {17, kSpent}, {18, kPlain}, {19, kPlain}}},
      {18, {{16, kSpent}, {18, kFirst}, {19, kPlain}}},
      {19, {{16, kSpent}, {18, kFirst}, {19, kSecond}}},
      {19, {{18, kFirst}, {19, kPlain}}},
      {18, {{16, kSpent}, {17, kSpent}, {18, kPlain}, {19, kPlain}}},
  };
  for (const auto& step : steps) {
    if (step.press != 0) PressSpell(step.press);
    for (const auto& [spell, tint] : step.tints) {
      // The alpha is levelled out so that only the tint is compared.
      EXPECT_EQ(abilities().Array_ButtonAbilityFunction[spell]->Img_Ring->color.WithAlpha(1), tint)
          << step.press << " " << spell;
    }
  }
}

TEST_F(CombinationTest, AFusionThatReachesTheLastLevelFillsTheBarForGood) {
  V_Ability_Manager::RecordMastery(DB::List_AbilityFunction01[0]);
  V_Ability_Manager::RecordMastery(DB::List_AbilityFunction02[0]);
  // The fusion itself counts as a level, and from here it is the one that reaches the last.
  DB::AllyUnitGlobal_Level = V_Ability_Manager::kLastLevel - 1;
  LevelUp();
  Pick(0);
  PressSpell(DB::List_AbilityFunction01[0]);
  PressSpell(DB::List_AbilityFunction02[0]);
  EXPECT_NE(abilities().Img_ManaBar_Front->sprite, abilities().Sprite_ManaBar_Max);
  Press("Obj_ButtonAbilityFunction_Decision");
  EXPECT_EQ(abilities().Img_ManaBar_Front->sprite, abilities().Sprite_ManaBar_Max);
}

TEST_F(LevelUpTest, WithNoChoiceDueNothingOpensAndPlayGoesOn) {
  // No level-up has been flagged and no pick is owed, so the call must leave the clock running.
  abilities().Create_Ability();
  EXPECT_FALSE(abilities().Obj_CanvasAbility->active());
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(CombinationTest, ADeclinedOfferReturnsAfterFivePicks) {
  V_Ability_Manager::RecordMastery(DB::List_AbilityFunction01[0]);
  V_Ability_Manager::RecordMastery(DB::List_AbilityFunction02[0]);
  for (int choice = 0; choice <= 5; ++choice) {
    // The pool is refilled each time, so slot 1 holds an ordinary ability to pick. That declines
    // the combination in choice 0; it stays away in choices 1 to 4 and is back in slot 0 in choice
    // 5.
    DB::List_AllyAbilityPossible = {1, 2, 3};
    LevelUp();
    EXPECT_EQ(DB::List_AbilitySelect[0] == row::kCombinationOffer, choice % 5 == 0) << choice;
    Pick(1);
  }
}

using BattleStartTest = GameTest;

TEST_F(BattleStartTest, TheVesselResearchAndClassAreLearnedOnce) {
  Do("menu");
  const int subject = row::kSubjectOffset + DB::Game_ApplyExperimentID;
  const int class_id = row::kFirstClass + row::kMasteredClassOffset;
  DB::Game_AreaID = 1;
  DB::Game_BattleClassID = class_id;
  // The class is in the learned list before the start and must not be entered a second time.
  DB::List_AllyAbilityLearn = {class_id};
  DB::Array_Research_Level[3] = 2;
  DB::Array_Research_Level[5] = 1;
  // The expected order is class, subject, the rows from the two research entries, then the start
  // abilities of class and subject.
  std::vector<int> learned{class_id, subject, 271, 245}, pool = DB::List_AllyAbilityPossible;
  for (const int source : {class_id, subject}) {
    for (const col::Name column : col::kStartAbilities) {
      // A cell of 0 names no ability. Each one that is named also takes one of its levels out of
      // the pool.
      if (const int id = DB::Dictionary_Ability.Int(source, column)) {
        learned.push_back(id);
        RemoveFirst(pool, id);
      }
    }
  }

  Find<V_Ability_Manager>().Start_Ability();
  Run(0.35f);
  // The second call comes while the first is still leading into the battle. It must learn nothing
  // more, and no button may be open to a press meanwhile.
  Find<V_Ability_Manager>().Start_Ability();
  EXPECT_THAT(Do("buttons").get<std::vector<std::string>>(), IsEmpty());
  EXPECT_EQ(DB::List_AllyAbilityLearn, learned);
  EXPECT_EQ(DB::List_AllyAbilityPossible, pool);
  Run(0.15f);
  EXPECT_NE(scene().root().Find<C_Battle_Manager>(), nullptr);
}

}  // namespace
}  // namespace spelltide
