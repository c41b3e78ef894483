// Lays out the ground groups, and keeps them around the mage.
#include "battle/areas.h"
#include "battle/battle_manager.h"
#include "battle/land_change.h"
#include "engine/random.h"

namespace spelltide {
namespace {

// Keeps a square of three by three ground groups around the one entered last, so nine groups serve
// a field of any extent. BuildGround fills List_LandDecoGroup_Location row by row from the top
// left, and a group's index there is its cell. LandChange relies on that: it finds the entered
// group's cell, reorders the list by kRecentred and moves the groups to match.
constexpr int kGroups = 9, kCentre = 4;
constexpr float kGroundDepth = 92;

// For each cell that can be entered: which of the old cells' groups stands in each new cell.
constexpr std::array<int, kGroups> kRecentred[kGroups] = {
    {8, 5, 2, 7, 0, 1, 6, 3, 4}, {6, 7, 8, 0, 1, 2, 3, 4, 5}, {0, 3, 6, 1, 2, 7, 4, 5, 8},
    {2, 0, 1, 5, 3, 4, 8, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 0, 4, 5, 3, 7, 8, 6},
    {0, 3, 4, 1, 6, 7, 2, 5, 8}, {3, 4, 5, 6, 7, 8, 0, 1, 2}, {4, 5, 2, 7, 8, 1, 6, 3, 0},
};

// The part of each of the Sluice's decorations that hurts; the third is harmless.
struct Growth {
  // A width of zero marks a harmless decoration.
  float width, height;
  Vec2 centre;
};
constexpr Growth kGrowths[] = {{2.2f, 2.2f}, {1, 2.1f, {-0.52f, 0}}, {}, {0.88f, 0.88f, {1.37f, 0.05f}}};

Vec2 CellOffset(int cell) { return {(cell % 3 - 1) * kGroundGroupSide, (1 - cell / 3) * kGroundGroupSide}; }

void MakeHarmful(Object& decoration, const Growth& growth) {
  if (growth.width == 0) return;
  decoration.SetName(object_name::kObstacle);
  BoxCollider* box = decoration.Get<BoxCollider>();
  box->size = {growth.width, growth.height, 0.8f};
  // Decorations lie at the ground's depth of 92 and the mage at 10, so the box is shifted towards
  // him.
  box->center = AtDepth(growth.centre, -79);
  box->SetEnabled(true);
}

}  // namespace

void C_Battle_Manager::BuildGround() {
  Obj_Land->Get<SpriteRenderer>()->sprite = DB::SpriteList_Land[LandType];
  // The list is static and may still point to an earlier battle's groups.
  List_LandDecoGroup_Location.clear();
  for (int cell = 0; cell < kGroups; ++cell) {
    Object& group = Obj_FieldLandDeco->Instantiate(Obj_LandDecoGroup, AtDepth(CellOffset(cell), kGroundDepth));
    group.SetName(object_name::kGroundGroup);
    List_LandDecoGroup_Location.push_back(&group);
    for (const float x : {-7.5f, -2.5f, 2.5f, 7.5f}) {
      for (const float y : {7.5f, 2.5f, -2.5f, -7.5f}) {
        Object& decoration = group.Instantiate(Obj_LandDeco, {x, y, 0});
        // One number from 0 to 3 picks both the sprite and the growth, so the harmful part fits
        // the picture.
        const int look = Random::Int(1, 5) - 1;
        decoration.Get<SpriteRenderer>()->sprite = DB::SpriteList_LandDeco[look][LandType];
        if (DB::Game_AreaID == area_id::kSluice) MakeHarmful(decoration, kGrowths[look]);
      }
    }
  }
}

void C_LandChange::LandChange() {
  // The entered group becomes the centre and needs no trigger; the loop below turns the other
  // eight back on.
  BoxCollider_LandDecoGroup->SetEnabled(false);
  std::vector<Object*>& groups = C_Battle_Manager::List_LandDecoGroup_Location;
  const auto entered = std::ranges::find(groups, &object()) - groups.begin();
  if (entered == kCentre) return;

  // The loop overwrites the list in place, so the old order is read from a copy. Entering cell 5
  // keeps six groups where they are and moves the left column, 0, 3 and 6, to the right.
  std::array<Object*, kGroups> before;
  std::ranges::copy(groups, before.begin());
  const Vec2 centre = object().position.xy();
  for (int cell = 0; cell < kGroups; ++cell) {
    Object* group = groups[cell] = before[kRecentred[entered][cell]];
    group->position = AtDepth(centre + CellOffset(cell), kGroundDepth);
    if (cell != kCentre) group->Get<C_LandChange>()->BoxCollider_LandDecoGroup->SetEnabled(true);
  }
}

}  // namespace spelltide
