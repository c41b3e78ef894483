/*
 * Lays items at the mage's feet and checks what each kind gives, when it is refused, and how the
 * pool of 150 is reused. A taken item goes back to the pool, which is how the tests tell taking
 * from refusing. Chests and level-ups open a choice that stops the time, so tests that go on
 * afterwards set Time::scale back to 1 themselves.
 */
#include <map>

#include "battle/areas.h"
#include "battle/item.h"
#include "battle_test.h"
#include "engine/text.h"

namespace spelltide {
namespace {

using namespace item_kind;

class Items : public BattleTest {
 protected:
  void SetUp() override { EnterEmptyField(); }

  // Tells whether the item was taken.
  bool Offer(int kind) {
    // The item is placed exactly where the mage stands and gets three frames to be picked up. One
    // that is refused stays on the field, so it is not waiting in the pool.
    const Object& item = manager().PlaceItem(kind, mage().position.xy());
    RunFrames(3);
    return Pool::IsWaiting(item);
  }
};

TEST_F(Items, ManaBallsHealsAndWardsActOnce) {
  const std::pair<int, float> balls[] = {{kSmallMana, 15.9008f}, {kMediumMana, 49.69f}, {kLargeMana, 99.38f}};
  // Both bonuses are cleared so that the balls give their plain amounts.
  DB::AllyUnitVar_ManaObtainRatioU = DB::AllyUnitVar_ManaBallObtainRatio = 0;
  for (const auto& [kind, mana] : balls) {
    DB::AllyUnitGlobal_ManaStock = 0;
    EXPECT_TRUE(Offer(kind));
    EXPECT_NEAR(DB::AllyUnitGlobal_ManaStock, mana, 0.001f);
  }

  Mage::Unit_Hp = 10;
  Offer(kHeal);
  // A heal gives 12 percent of the maximum, rounded: with a maximum of 100, a life of 10 becomes
  // 22. The second heal starts one point below the maximum and must stop there.
  EXPECT_NEAR(Mage::Unit_Hp, 10 + Round(0.12f * Mage::UnitApply_HpMax), 1);
  Mage::Unit_Hp = Mage::UnitApply_HpMax - 1;
  Offer(kHeal);
  EXPECT_EQ(Mage::Unit_Hp, Mage::UnitApply_HpMax);

  Offer(kDivine);
  EXPECT_TRUE(Mage::IsDivine);
  EXPECT_TRUE(Manager::List_Item_Apply.empty());
  EXPECT_EQ(Manager::List_Item_Empty.size(), 150);
}

TEST_F(Items, ABallGivesLessAtEachLevelAndNothingFromLevel162) {
  DB::AllyUnitVar_ManaObtainRatioU = DB::AllyUnitVar_ManaBallObtainRatio = 0;
  for (const auto& [level, mana] : {std::pair{1, 99.38f}, {100, 38.0f}, {161, 0.18f}, {162, 0.0f}}) {
    DB::AllyUnitGlobal_Level = level;
    // The cost stays above the 99.38 of the richest case, so the ball does not pay for a level and
    // the stock can be read as it is.
    DB::AllyUnitGlobal_ManaCost = 100;
    DB::AllyUnitGlobal_ManaStock = 0;
    EXPECT_TRUE(Offer(kLargeMana));
    EXPECT_NEAR(DB::AllyUnitGlobal_ManaStock, mana, 0.001f) << level;
  }
}

using PointRates = BattleTest;

TEST_F(PointRates, TheWastesLacksTheHundredOfTheOthers) {
  for (const auto& [area, least, most] : {std::tuple{area_id::kFields, 225, 315}, {area_id::kWaste, 112, 157}}) {
    Restart();
    EnterEmptyField(area);
    DB::AllyUnitVar_PointBonusRatio = 0;
    // What is left is 0 for the Waste and 100 for the Fields, and that hundred doubles the pay:
    // 112 to 157 becomes 225 to 315.
    manager().BounsPointRate -= DB::Dictionary_Explain.Int(area, col::kAreaPointRate);  // as if the table gave 0
    int fewest = 1'000'000, most_seen = 0;
    // The pay is random within its range, so 200 draws are taken. None may fall outside, and the
    // lowest and highest must come within 10 points of the ends, which also catches a range that
    // is too narrow.
    for (int i = 0; i < 200; ++i) {
      const int before = manager().Reward_ItemCellPoint;
      manager().PlaceItem(kSmallCell, mage().position.xy());
      RunFrames(3);
      const int points = manager().Reward_ItemCellPoint - before;
      fewest = std::min(fewest, points);
      most_seen = std::max(most_seen, points);
    }
    EXPECT_GE(fewest, least) << area;
    EXPECT_LE(most_seen, most) << area;
    EXPECT_LE(fewest, least + 10) << area;
    EXPECT_GE(most_seen, most - 10) << area;
  }
}

TEST_F(Items, BallsAndChestsStayUnderAnOpenChest) {
  EXPECT_TRUE(Offer(kGrandChest));
  EXPECT_EQ(DB::Scene_PresentAdd, "Artifact");
  // The open chest has stopped the time. Without this line the next items might stay put only
  // because nothing moves, and the refusal itself would go untested.
  Time::scale = 1;
  EXPECT_FALSE(Offer(kSmallMana));
  EXPECT_FALSE(Offer(kChest));
  EXPECT_EQ(DB::AllyUnitGlobal_ManaStock, 0);
}

TEST_F(Items, AChestStaysUnderAnOpenLevelUp) {
  DB::AllyUnitGlobal_ManaStock = 99;
  EXPECT_TRUE(Offer(kSmallMana));
  Time::scale = 1;
  EXPECT_FALSE(Offer(kChest));
  EXPECT_EQ(DB::Scene_PresentAdd, "Ability");
}

TEST_F(Items, AChestCannotStopTheScreensAfterTheBattle) {
  manager().End_Battle();
  // A chest taken now would open its choice and stop the time, and the button that leaves the
  // result would not come up.
  EXPECT_FALSE(Offer(kChest));
  Run(1);
  EXPECT_TRUE(Try("press Obj_ButtonEnd"));
}

TEST_F(Items, PointCellsPayAtTheAreasRateAndShowTheLatest) {
  manager().BounsPointRate = 100;
  DB::AllyUnitVar_PointBonusRatio = 0;
  const struct {
    // Besides its range each kind has a step: medium cells pay in tens and large ones in hundreds.
    int kind, least, most, unit;
  } cells[] = {{kSmallCell, 225, 315, 1}, {kMediumCell, 2250, 3150, 10}, {kLargeCell, 13500, 18000, 100}};
  for (const auto& cell : cells) {
    const int before = manager().Reward_ItemCellPoint;
    Offer(cell.kind);
    // Half a second after the pickup the label is still up and shows this cell alone, not the sum.
    // Another 0.4 seconds after the last one it is gone.
    Run(0.5f);
    const int points = manager().Reward_ItemCellPoint - before;
    EXPECT_TRUE(points >= cell.least && points <= cell.most && points % cell.unit == 0) << points;
    EXPECT_EQ(Get("Text_ItemCellObtain"), "P +" + std::to_string(points));
    EXPECT_EQ(Get("Obj_ItemCellObtain"), true);
  }
  Run(0.4f);
  EXPECT_EQ(Get("Obj_ItemCellObtain"), false);
}

TEST_F(Items, AFullFieldMovesItsOldestItem) {
  // Without a delay one item comes each frame, so the pool runs dry within the five seconds.
  manager().ItemCreateDelay = 0;
  manager().Start(&Manager::Create_Item);
  ASSERT_GT(SecondsUntil([] { return Manager::List_Item_Empty.empty(); }, 5), 0);
  const Object* oldest = Manager::List_Item_Apply.front();
  // With none waiting, the next item is the one at the front of the list, which moves to the back.
  RunFrames(1);
  EXPECT_EQ(Manager::List_Item_Apply.back(), oldest);

  std::map<int, int> kinds;
  for (int i = 0; i < 2000; ++i) {
    RunFrames(1);
    // The newest item is at the back, so each frame adds one draw. Of 2000, 1770 small balls are
    // 88.5 percent, 100 heals 5 percent and 90 medium balls 4.5 percent.
    ++kinds[Manager::List_Item_Apply.back()->number()];
  }
  EXPECT_EQ(Manager::List_Item_Apply.size(), 150u);
  EXPECT_NEAR(kinds[kSmallMana], 1770, 60);
  EXPECT_NEAR(kinds[kHeal], 100, 40);
  EXPECT_NEAR(kinds[kMediumMana], 90, 40);
}

}  // namespace
}  // namespace spelltide
