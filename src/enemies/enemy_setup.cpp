// Turning a pooled object into an enemy of some kind.
#include "database/database.h"
#include "enemies/enemy_unit.h"
#include "engine/random.h"
#include "player/ally_unit.h"

namespace spelltide {
namespace {

// Caps only the life an enemy starts with; UnitApply_HpMax may lie above it.
constexpr float kMostStartingLife = 999999;

float Stat(int unit_id, col::Name column) { return static_cast<float>(DB::Dictionary_UnitStat.Int(unit_id, column)); }

float Modified(float value, float up, float down) { return Down(down) * (value * Up(up)); }

}  // namespace

// Looks through the four codes copied from the unit table, so it answers for the new kind only
// once Start_Unit has filled them.
bool C_Battle_EnemyUnit::Has(Trait trait) const { return Contains(List_UnitSpecialEffect, static_cast<int>(trait)); }

// The order matters. UnitID and the special effects come first because the later steps read them,
// ApplyLook sets the look that RollStatistics takes its size range from, and the routines start
// last, on a finished enemy.
void C_Battle_EnemyUnit::Start_Unit(int PUnitID, float PUnit_SpecialVarA, float PUnit_SpecialVarB) {
  // The object stays active in its pool, so a routine left from its last life would go on working
  // on the new enemy.
  StopAll();
  UnitID = PUnitID;
  Unit_SpecialVarA = PUnit_SpecialVarA;
  ManaGainNum = Stat(UnitID, col::kMana);
  UnitBase_ExplosionID = DB::Dictionary_UnitStat.Int(UnitID, col::kExplosionId);
  for (std::size_t i = 0; i < List_UnitSpecialEffect.size(); ++i) {
    List_UnitSpecialEffect[i] = DB::Dictionary_UnitStat.Int(UnitID, col::kSpecialEffects[i]);
  }

  Unit_IsLive = IsAttackON = true;
  IsStun = IsFreeze = false;
  Time_Stun = Time_Freeze = 0;
  AttackNum = DetonateDeadRan = 0;

  ApplyLook();
  RollStatistics();

  const bool moves = Stat(UnitID, col::kMoveSpeed) > 0;
  movement_ = !moves ? Movement::None : Has(Trait::Rush) ? Movement::Rush : Movement::Chase;
  if (movement_ == Movement::Rush) MoveRan_Max = Random::Range(0.1f, 5);
  if (UnitID == unit_id::kDrownroot) Start(&C_Battle_EnemyUnit::Unit_Action02);
  if (UnitID == unit_id::kUnblinking) Start(&C_Battle_EnemyUnit::Unit_Action04);
  StartActing();

  // Specials that fade in become solid when they have appeared.
  const bool minion = PUnit_SpecialVarB == kMinion;
  // The Drownroot and the Unblinking switch their box on at the end of their fade-in. The Colossus
  // is given no such routine here, so it is excepted and solid at once. A minion starts with its
  // box off whatever its kind.
  BoxCollider_ObjUnit->SetEnabled(!minion && (!Has(Trait::SpecialPool) || UnitID == unit_id::kColossus));
  if (minion) Start(&C_Battle_EnemyUnit::Unit_MinionDivine);
}

void C_Battle_EnemyUnit::ApplyLook() {
  look_ = &LookOf(UnitID);
  if (look_->death_variants == 1) DeathMotionID = 1;
  // The upper bound is exclusive: four variants draw a number from 1 to 4.
  if (look_->death_variants > 1) DeathMotionID = Random::Int(1, look_->death_variants + 1);

  BoxCollider& body = *BoxCollider_ObjUnit;
  body.size = AtDepth(look_->collider, 1);
  body.center = {0, 0, look_->flies ? 1.0f : 0.0f};
  body.mass = look_->mass;
  body.frozen = look_->rooted;

  Unit_Color = White();
  Paint(Shader::SpritesDefault, look_->color);
  Motion_Unit->object().position = {0, 0, look_->sprite_depth};
  for (int frame = 0; frame < std::ssize(List_UnitMotionAction); ++frame) {
    List_UnitMotionAction[frame] = DB::SpriteList_UnitMotion_Move[frame][UnitID];
  }

  // LayOutEye hands out the frames copied just above, so it must come after that loop.
  if (UnitID == unit_id::kDrownroot) LayOutTendrils();
  if (UnitID == unit_id::kUnblinking) LayOutEye();
}

// A larger enemy is stronger and slower.
void C_Battle_EnemyUnit::RollStatistics() {
  const SizeRange range = PresentSizeRange(*look_);
  // A single draw scales attack, blast area, life and size alike, so a ratio of 1.1 raises each by
  // a tenth before the modifiers.
  const float size_ratio = Random::Range(range.least, range.most);
  const auto sized = [&](col::Name column) { return Stat(UnitID, column) * size_ratio; };

  const float attack = Modified(sized(col::kAttack), DB::EnemyUnitVar_AttackRatioU, DB::EnemyUnitVar_AttackRatioD);
  const float area = sized(col::kExplosionArea) * (DB::EnemyUnitVar_ExplosionArea + 100) * 0.01f;
  const float life = Modified(sized(col::kHpMax), DB::EnemyUnitVar_HpMaxRatioU, DB::EnemyUnitVar_HpMaxRatioD);
  const float taken = Modified(1, DB::EnemyUnitVar_HitDamageRatioU, DB::EnemyUnitVar_HitDamageRatioD);
  const float size = Modified(sized(col::kUnitSize), DB::EnemyUnitVar_UnitSizeRatioU, DB::EnemyUnitVar_UnitSizeRatioD);
  // Speed changes by half as much as size, the other way: a ratio of 1.1 gives 0.95 of the table
  // speed, and 2.5 gives 0.25. The floor of 0.1, met at a ratio of 2.8, keeps the factor from
  // reaching zero or turning negative.
  const float speed = Modified(Stat(UnitID, col::kMoveSpeed) * AtLeast(1 + (1 - size_ratio) * 0.5f, 0.1f),
                               DB::EnemyUnitVar_MoveSpeedRatioU, DB::EnemyUnitVar_MoveSpeedRatioD);
  // A rounded speed of 50 gives a step of 0.02 + 0.095 = 0.115. Even speed 0 leaves a step of
  // 0.02, so what keeps an enemy in place is Movement::None, not this number.
  const float step = 0.02f + Round(speed * C_Battle_AllyUnit::ApplyEnemyMoveSpeedRatio) * 0.0019f;

  UnitApply_Attack = BUnitApply_Attack = AtLeast(Round(attack), 0);
  UnitApply_ExplosionArea = BUnitApply_ExplosionArea = AtLeast(Round(area), 0);
  UnitApply_HitDamageRatio = BUnitApply_HitDamageRatio = AtLeast(taken, 0.08f);
  UnitApply_MoveSpeed = BUnitApply_MoveSpeed = AtLeast(step, 0.0000001f);
  // Faster enemies also step more often: a step of 0.115 waits about 0.069 seconds. From a rounded
  // speed of 184 the floor of 0.01 holds, and only the step still grows.
  UnitApply_MoveDelay = AtLeast(0.095f - 0.23f * step, 0.01f);
  // The table gives size in percent: 100 at a ratio of 1.1, unmodified, becomes a scale of 1.1.
  UnitApply_UnitSize = BUnitApply_UnitSize = Round(size) * 0.01f;
  UnitApply_HpMax = AtLeast(Round(life * C_Battle_AllyUnit::ApplyEnemyHpRatio), 0);
  Unit_Hp = Clamp(UnitApply_HpMax, 0, kMostStartingLife);
  object().SetScale(UnitApply_UnitSize);
}

}  // namespace spelltide
