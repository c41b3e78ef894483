/*
 * Chooses the direction in which the bot walks. Look gathers the threats and prizes in view, with
 * positions relative to the mage. Steer then scores a ring of directions, adding the pull from
 * Lure and a little for keeping its course, and taking away the risk from Danger. The best score
 * wins, and nothing but the heading and the veer is carried from one decision to the next.
 */
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/item.h"
#include "driver/bot.h"
#include "enemies/enemy_unit.h"
#include "enemies/hazards.h"
#include "player/ally_unit.h"
#include "sound_controls/joystick.h"

namespace spelltide {
namespace {

constexpr int kDirections = 16;
constexpr float kLookAhead[] = {0.15f, 0.4f, 0.75f};  // seconds
constexpr float kBerth = 0.9f;                        // how far off it likes to keep from what hurts
constexpr float kMostVeer = 0.3f;                     // radians a decision, roughly
constexpr float kSightInSandstorm = 4;

// All as seen from the mage.
struct Threat {
  Vec2 at, velocity;
  float radius, weight;
};
struct Prize {
  Vec2 at;
  float worth;
};
struct Sight {
  std::vector<Threat> threats;
  std::vector<Prize> prizes;
};

float WorthOfItem(int kind) {
  // The share of life that is missing. At half life a heal is worth 3, a little more than medium
  // mana; at full life it is worth nothing.
  const float hurt = 1 - C_Battle_AllyUnit::Unit_Hp / C_Battle_AllyUnit::UnitApply_HpMax;
  switch (kind) {
    case item_kind::kSmallMana: return 1;
    case item_kind::kMediumMana: return 2.5f;
    case item_kind::kHeal: return 6 * hurt;
    default: return 4;
  }
}

Sight Look(const C_Battle_AllyUnit& unit) {
  using Battle = C_Battle_Manager;
  const Object& mage = unit.object();
  const Vec2 here = mage.position.xy();
  const float half_height = mage.scene().orthographic_size, half_width = half_height * kScreenSize.x / kScreenSize.y;
  const auto in_view = [&](Vec2 at, float radius) {
    // In a sandstorm sight is a circle about the mage, and it applies on top of the screen's
    // edges.
    if (unit.Obj_Vision01->live() && Length(at) > kSightInSandstorm + radius) return false;
    return std::abs(at.x) < half_width + radius && std::abs(at.y) < half_height + radius;
  };

  Sight sight;
  // Adds a box as a round threat that heads straight for the mage at `speed`; a speed of 0 leaves
  // it standing.
  const auto fear = [&](const BoxCollider& box, float speed, float weight) {
    const Pose pose = box.object().WorldPose();
    const Vec2 at = pose.At(box.center.xy()) - here;
    // Slightly more than half the longer side, scaled with the object: a box of 1 by 2 at scale 1
    // gets a radius of 1.1.
    const float radius = 0.55f * Length(pose.right) * std::max(box.size.x, box.size.y);
    if (box.object().live() && in_view(at, radius))
      sight.threats.push_back({at, Normalized(at) * -speed, radius, weight});
  };
  for (const int slot : Battle::List_BattleUnitEnemy) {
    const auto& enemy = *Battle::List_Transform_ObjEGUnit[slot]->Get<C_Battle_EnemyUnit>();
    // An enemy that is stunned or frozen is still dangerous to touch, so it stays a threat but
    // does not approach.
    const bool held = enemy.IsStun || enemy.IsFreeze;
    fear(*enemy.BoxCollider_ObjUnit, held ? 0 : enemy.UnitApply_MoveSpeed / enemy.UnitApply_MoveDelay,
         enemy.Has(Trait::Bomber) ? 2 : 1);
    for (const C_Battle_EnemyUnitDummy* part : enemy.Array_ObjUnitSpecialDummy) {
      if (part->BoxCollider_ObjUnit->enabled()) fear(*part->BoxCollider_ObjUnit, 0, 1);
    }
  }
  for (const Pool* pool : {&Battle::List_BattleUnitEnemyVoid_Empty, &Battle::List_BattleUnitEnemyVoidZone_Empty}) {
    for (const Object* hazard : pool->members()) {
      // Pool members that are waiting are not in play, so they are passed over.
      if (!Pool::IsWaiting(*hazard)) fear(*Hazard::On(*hazard)->BoxCollider_ObjUnit, 0, 3);
    }
  }
  for (const Object* group : Battle::List_LandDecoGroup_Location) {
    for (const Object* decoration : group->children()) {
      if (decoration->number() == object_name::kObstacle) fear(*decoration->Get<BoxCollider>(), 0, 2);
    }
  }

  for (const auto* items : {&Battle::List_Item_Apply, &Battle::List_ItemArtifact_Apply}) {
    for (const Object* item : *items) {
      const Vec2 at = item->position.xy() - here;
      if (in_view(at, 0.2f)) sight.prizes.push_back({at, WorthOfItem(item->number())});
    }
  }
  return sight;
}

float Danger(const Sight& sight, Vec2 velocity) {
  float danger = 0;
  for (const float seconds : kLookAhead) {
    for (const Threat& threat : sight.threats) {
      // The distance left between the mage and the threat's edge if both keep their course for
      // that long. It is negative when they overlap.
      const float gap = Length(threat.at + (threat.velocity - velocity) * seconds) - threat.radius;
      // Nothing from a gap of 0.9 upwards, 1 at contact, and at most 1.5 once they overlap by
      // 0.45.
      const float closeness = Clamp(1 - gap / kBerth, 0, 1.5f);
      // The near future weighs more: the divisor is 0.8 at 0.15 seconds and 2 at 0.75. A gap of
      // 0.45 at weight 1 adds 0.25 / 0.8, about 0.31, at the first look.
      danger += threat.weight * closeness * closeness / (0.5f + 2 * seconds);
    }
  }
  return danger;
}

// The pull of the best prize that lies this way.
float Lure(const Sight& sight, Vec2 direction) {
  float lure = 0;
  for (const Prize& prize : sight.prizes) {
    const float ahead = std::max(0.0f, Dot(Normalized(prize.at), direction));
    // The cube favours heading straight for the prize. One of worth 1 at distance 4 pulls with 0.5
    // dead ahead, but with only 0.06 at 60 degrees off. Taking the maximum keeps several small
    // prizes from adding up.
    lure = std::max(lure, 2.5f * prize.worth * ahead * ahead * ahead / (1 + Length(prize.at)));
  }
  return lure;
}

}  // namespace

Vec2 Bot::Steer() {
  const Sight sight = Look(game_.The<C_Battle_AllyUnit>());
  const float speed = V_JoyStickController::UnitAlly_MoveSpeed + V_JoyStickController::UnitAlly_MoveSpeedBonus;
  // With nothing to fetch it wheels about, as people do to keep the chase within reach of their spells.
  if (Whim() < 0.04f) veer_ = (2 * Whim() - 1) * kMostVeer;
  // Adds a sideways part to the old heading, so a veer of 0.3 turns it by about 0.29 radians. The
  // veer stays until a new one is drawn, about once in 25 decisions, and so bends the path into an
  // arc.
  const Vec2 habit = Normalized(heading_ + Vec2{-heading_.y, heading_.x} * veer_);
  // Shifts the whole ring by up to one step of 22.5 degrees, so that the bot is not tied to 16
  // fixed directions.
  const float turn = Whim();
  Vec2 best;
  float best_score = -INFINITY;
  for (int i = 0; i < kDirections; ++i) {
    const Vec2 direction = Direction((i + turn) * 360 / kDirections);
    // Danger has no upper limit here, while habit adds at most 0.15, so habit decides only between
    // directions that are otherwise nearly equal.
    const float score = Lure(sight, direction) + 0.15f * Dot(direction, habit) - Danger(sight, direction * speed);
    if (score > best_score) best = direction, best_score = score;
  }
  return best;
}

}  // namespace spelltide
