// Something lying on the field, which acts when the mage's reach first touches it. Its object's name is its kind.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class C_Battle_Manager;

namespace item_kind {
inline constexpr int kSmallMana = 1, kMediumMana = 2, kLargeMana = 3, kHeal = 4, kDivine = 8;
inline constexpr int kChest = 5, kFineChest = 6, kGrandChest = 12;
inline constexpr int kSmallCell = 9, kMediumCell = 10, kLargeCell = 11;

constexpr bool IsChest(int kind) { return kind == kChest || kind == kFineChest || kind == kGrandChest; }
}  // namespace item_kind

class C_Battle_Item : public Behaviour {
 public:
  explicit C_Battle_Item(C_Battle_Manager& manager) : manager_(manager) {}

  void OnTouch(Object& other) override;
  // Takes the item off the field and back to its pool.
  void DestroyItem();

 private:
  // Each tells whether the item was used up.
  bool Apply(int kind);
  bool GiveMana(float share_of_level, float flat);
  bool OpenChest(int type);

  C_Battle_Manager& manager_;
};

}  // namespace spelltide
