// Scatters items and chests around the mage, and pays for point cells.
#include <fmt/format.h>

#include "battle/battle_manager.h"
#include "battle/item.h"
#include "engine/random.h"
#include "engine/text.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

using namespace item_kind;

// Two endless routines wait, pick a spot near the mage's current position, draw a kind by fixed
// odds and hand both to PlaceItem, which reuses pooled objects. A point cell comes back through
// ItemCellObtain when it is picked up. Its pay gathers in Reward_ItemCellPoint, which End_Battle
// adds to the battle's reward.
constexpr float kItemDepth = 20;
constexpr Vec2 kHalfScreen{5.35f, 7.65f};

// Before the point rate. The larger cells pay in round numbers.
struct CellValue {
  int least, most;
  int rounded_to;
};
constexpr CellValue kCellValues[] = {{50, 70, 1}, {500, 700, 10}, {3000, 4000, 100}};

// Somewhere along the four lanes that lead out of the view, `nearest` to `furthest` half screens away.
Vec2 Scatter(Vec2 centre, float nearest, float furthest) {
  const float aside = Random::Chance(49) ? kHalfScreen.x : -kHalfScreen.x;
  const float above = Random::Chance(49) ? kHalfScreen.y : -kHalfScreen.y;
  if (Random::Chance(69)) {
    return {Random::Range(centre.x - kHalfScreen.x, centre.x + kHalfScreen.x),
            centre.y + above * Random::Range(nearest, furthest)};
  }
  return {centre.x + aside * Random::Range(nearest, furthest),
          Random::Range(centre.y - kHalfScreen.y, centre.y + kHalfScreen.y)};
}

// Of 200 rolls, 1 gives a cell, 2 give kDivine, 9 medium mana and 1 large mana.
// ApplyHpBallCreateRan divides the rest between healing and small mana: at 20, rolls 4 to 19 heal.
// Among cells, 1 in 1000 is large and 29 are medium.
int DrawItem() {
  const int roll = Random::Int(1, 201);
  if (roll == 1) {
    const int rarity = Random::Int(1, 1001);
    return rarity == 1 ? kLargeCell : rarity <= 30 ? kMediumCell : kSmallCell;
  }
  if (roll <= 3) return kDivine;
  if (roll < C_Battle_AllyUnit::ApplyHpBallCreateRan) return kHeal;
  return roll <= 190 ? kSmallMana : roll <= 199 ? kMediumMana : kLargeMana;
}

int DrawChest() {
  const int roll = Random::Int(1, 101);
  return roll <= 90 ? kChest : roll <= 98 ? kFineChest : kGrandChest;
}

}  // namespace

Routine C_Battle_Manager::Create_Item() {
  for (;;) {
    co_await Wait(ItemCreateDelay);
    const Vec2 at = Scatter(PlayerPosition(), 0.75f, 7.5f);
    PlaceItem(DrawItem(), at);
  }
}

Routine C_Battle_Manager::Create_ItemArtifact() {
  for (;;) {
    co_await Wait(ArtifactCreateDelay);
    const Vec2 at = Scatter(PlayerPosition(), 0.8f, 8);
    PlaceItem(DrawChest(), at);
  }
}

Object& C_Battle_Manager::PlaceItem(int kind, Vec2 at) {
  Pool& pool = IsChest(kind) ? List_ItemArtifact_Empty : List_Item_Empty;
  std::vector<Object*>& lying = IsChest(kind) ? List_ItemArtifact_Apply : List_Item_Apply;
  // With the pool used up, the item that has lain longest goes back to it, so the Take below has
  // something to give.
  if (pool.empty()) lying.front()->Get<C_Battle_Item>()->DestroyItem();

  Object& item = *pool.Take();
  lying.push_back(&item);
  item.position = AtDepth(at, kItemDepth);
  item.Get<SpriteRenderer>()->sprite = DB::SpriteList_Item[kind];
  // The name is set before the item is switched on, since a touch reads the kind from it.
  item.SetName(kind);
  item.SetActive(true);
  return item;
}

void C_Battle_Manager::ItemCellObtain(int CellID) {
  // Both runs would write to the same text, so the earlier one is cut short. Its points were added
  // before its first wait and are not lost.
  Stop(&C_Battle_Manager::Play_ItemCellObtain);
  Start(&C_Battle_Manager::Play_ItemCellObtain, CellID);
}

Routine C_Battle_Manager::Play_ItemCellObtain(int ApplyCellID) {
  int points = 0;
  if (ApplyCellID >= 1 && ApplyCellID <= std::ssize(kCellValues)) {
    const CellValue& cell = kCellValues[ApplyCellID - 1];
    const float rate = std::floor((DB::AllyUnitVar_PointBonusRatio + BounsPointRate + 100) * 2.25f) * 0.01f;
    // With no bonus the rate is 2.25. A medium cell that draws 613 gives 137.925, cut to 137 and
    // paid as 1370.
    points = FloorToInt(rate * Random::Int(cell.least, cell.most + 1) * (1.0f / cell.rounded_to)) * cell.rounded_to;
  }
  Reward_ItemCellPoint += points;

  Text_ItemCellObtain->text = fmt::format("P +{}", points);
  Obj_ItemCellObtain->SetActive(true);
  co_await Steps(20, Wait(0.039f), [this](int i) {
    // Red is gone after 5 steps; the opacity stays at 1 or above until step 6 and then fades.
    Text_ItemCellObtain->color = {AtLeast((5 - i) / 5.0f, 0), 1, 1, (20 - i) / 14.0f};
  });
  Obj_ItemCellObtain->SetActive(false);
}

}  // namespace spelltide
