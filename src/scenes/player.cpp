// The mage with all that rides on him, and his share of the canvas.
#include "attacks/flame_zone.h"
#include "battle/carriers.h"
#include "database/database.h"
#include "player/ally_unit.h"
#include "player/satellite.h"
#include "player/shield.h"
#include "scenes/battle_scene.h"
#include "scenes/widgets.h"

namespace spelltide {
namespace {

// Depths from the mage's own. He and his shield are drawn over every blast, so that he is never lost from sight.
constexpr float kFigure = -6, kOverFigure = -6.1f, kShadow = 0.02f, kOverCrowd = -0.5f, kOverAll = -8;
// Smaller depths are nearer to the viewer, so this large one puts a ring far behind the mage and
// the crowd.
constexpr float kOnGround = 35;

// The mage's body and his shield listen for the same set, so a new kind of harm added here reaches
// both.
constexpr Layers kHarmful = layer::kEnemy | layer::kVoid | layer::kHazard;
constexpr Vec2 kDoppelgangerPlaces[] = {{-0.75f, 0.3f}, {0.75f, 0.3f}, {0, -0.8f}};

// Returns the object and not its renderer, so a caller who wants to change the sprite fetches the
// renderer with Get.
Object& AddHiddenSprite(Object& parent, std::string_view name, std::string_view sprite, float depth) {
  return AddHidden(parent, name, {0, 0, depth}).Add<SpriteRenderer>(UiSprite(sprite)).object();
}

// Pads to two digits: 3 becomes "03" and 12 stays "12".
std::string MemberName(std::string_view family, int number) {
  return std::string(family) + (number < 10 ? "0" : "") + std::to_string(number);
}

// The sprites are children with depths of their own, while the box sits on the body itself. A
// drawing can thus be moved nearer or farther without moving what gets hit.
void BuildBody(C_Battle_AllyUnit& mage) {
  Object& body = mage.object();
  // The shadow made next is a child of this sprite and has to undo its depth: 0.02 - (-6) = 6.02,
  // which at scale 1 brings it back to 0.02 behind the mage.
  mage.Motion_Unit = &body.NewChild("Obj_UnitSprite", {0, 0, kFigure}).Add<SpriteRenderer>();
  // On the figure, so that it stays at his feet whatever his size.
  mage.Obj_UnitShadow = &mage.Motion_Unit->object().NewChild("Obj_UnitShadow", {0, -0.35f, kShadow - kFigure});
  mage.Obj_UnitShadow->Add<SpriteRenderer>(LoadSprite("SpriteData/Sprite_Unit/UnitShadow"));
  mage.Obj_Vision01 = &AddHiddenSprite(body, "Obj_Vision01", "Vision01", kOverAll);

  // The rebuild sizes this box.
  mage.BoxCollider_ObjUnit = &body.Add<BoxCollider>(Vec3{}, layer::kPlayer);
  mage.BoxCollider_ObjUnit->solid = true;
  mage.BoxCollider_ObjUnit->holds_ground = true;
  // Besides harm the body listens for the ground, which the shield does not.
  mage.BoxCollider_ObjUnit->Listen(mage, kHarmful | layer::kGround, /*every_step=*/true);

  // Named by a number from object_name and not by a word, so keep the name in step with that
  // constant.
  mage.Transform_ObjItemObtainArea = &body.NewChild(std::to_string(object_name::kPickUp));
  mage.Transform_ObjItemObtainArea->Add<BoxCollider>(Vec3{0.9f, 1, 24}, layer::kPickUp);  // down to the items
}

// The barrier is shifted in depth by kOffset, and both its parts take the shift back. The sprite
// ends at kOffset + (-6.1 - kOffset) = -6.1, just before the figure, and the box at kOffset -
// kOffset = 0, the mage's own depth. Changing the offset therefore moves neither.
void BuildShield(C_Battle_AllyUnit& mage, C_Battle_AllyUnit_Shield& shield) {
  constexpr float kOffset = C_Battle_AllyUnit_Shield::kDepthOffset;
  Object& barrier = shield.object();
  barrier.position.z = kOffset;
  shield.Script_AllyUnit = &mage;
  shield.SpriteRenderer_Shield =
      &barrier.NewChild("Obj_ShieldSprite", {0, 0, kOverFigure - kOffset}).Add<SpriteRenderer>();
  shield.SpriteRenderer_Shield->color = White(C_Battle_AllyUnit_Shield::kAlpha);

  mage.Script_Shield = &shield;
  mage.Obj_Shield = &barrier;
  // The box is on no layer itself, yet it listens for harm. What it meets is reported to the
  // shield, not to the mage.
  mage.BoxCollider_ObjShield = &barrier.Add<BoxCollider>(Vec3{0.9f, 0.9f, 10}, Layers{0}, Vec3{0, 0, -kOffset});
  mage.BoxCollider_ObjShield->Listen(shield, kHarmful);
}

// Empty parents for what is hung on the mage. They have to exist before BuildCompanions, which
// puts the satellites into the first two.
void BuildHolders(C_Battle_AllyUnit& mage) {
  Object& body = mage.object();
  mage.Obj_UnitSatelliteMid = &body.NewChild("Obj_UnitSatelliteMid", {0, 0, kOverCrowd});
  mage.Obj_UnitSatelliteMidBack = &body.NewChild("Obj_UnitSatelliteMidBack", {0, 0, kOverCrowd});
  mage.Obj_UnitHeatBeamMid = &body.NewChild("Obj_UnitHeatBeamMid");
  mage.Obj_UnitVoidMid = &body.NewChild("Obj_UnitVoidMid");
  mage.Obj_UnitConstellationMid = &body.NewChild("Obj_UnitConstellationMid");
  mage.Obj_UnitDestroyFieldMid = &body.NewChild("Obj_UnitDestroyFieldMid");
}

// Everything here starts hidden and is numbered from 1, in the arrays as in the names. Entry 0 is
// left alone.
void BuildCompanions(C_Battle_AllyUnit& mage) {
  for (int i = 1; i <= kSpirits; ++i) {
    mage.Obj_UnitSpirit[i] = &AddHidden(mage.object(), MemberName("Obj_UnitSpirit", i));
    mage.SpriteRenderer_Spirit[i] = &mage.Obj_UnitSpirit[i]->Add<SpriteRenderer>();
  }
  for (int i = 1; i <= kDoppelgangers; ++i) {
    // The places count from 0 and the doubles from 1, hence the - 1. More doubles than
    // kDoppelgangerPlaces has entries would need new places first.
    const Vec3 place = AtDepth(kDoppelgangerPlaces[i - 1], 0);
    mage.Obj_UnitDoppelganger[i] = &AddHidden(mage.object(), MemberName("Obj_UnitDoppelganger", i), place);
    mage.SpriteRenderer_Doppelganger[i] = &mage.Obj_UnitDoppelganger[i]->Add<SpriteRenderer>();
    // Slightly behind the double, and its child, so that it appears and vanishes with it.
    mage.Obj_UnitDoppelganger[i]->NewChild("Halo", {0, 0, 0.01f}).Add<SpriteRenderer>(UiSprite("MirrorHalo"));
  }
  for (int i = 1; i <= 2 * kSatellitesInRing; ++i) {
    // Numbers run on from one ring to the next. If a ring held four, 1 to 4 would go to the first
    // holder and 5 to 8 to the back one.
    Object& ring = i <= kSatellitesInRing ? *mage.Obj_UnitSatelliteMid : *mage.Obj_UnitSatelliteMidBack;
    Object& object = AddHidden(ring, MemberName("Obj_UnitSatellite", i));
    auto& satellite = object.Add<C_Battle_AllyUnit_Satellite>();
    // Copied from the mage at this moment, so the mage must have his sound manager before the
    // companions are built.
    satellite.Script_SoundManager = mage.Script_SoundManager;
    satellite.SpriteRenderer_Satellite = &object.Add<SpriteRenderer>();
    satellite.BoxCollider_ObjSatellite = &object.Add<BoxCollider>(Vec3{0.3f, 0.3f, 4});
    satellite.BoxCollider_ObjSatellite->Listen(satellite, layer::kEnemy);
    mage.Obj_UnitSatellite[i] = &object;
  }
}

void BuildGroundEffects(const BattleScene& battle, C_Battle_AllyUnit& mage) {
  Object& body = mage.object();
  mage.Obj_FlameZone = &AddHidden(body, "Obj_FlameZone");
  BuildFlameZone(battle, *mage.Obj_FlameZone);
  // The component is put on the object by BuildFlameZone, so this can be fetched only after that
  // call.
  mage.Script_FlameZone = mage.Obj_FlameZone->Get<C_Battle_AllyFlameZone>();

  // Over the crowd, through which he then walks nearly unseen.
  mage.Obj_GhostEffectGround = &AddHiddenSprite(body, "Obj_GhostEffectGround", "GhostVeil", kOverCrowd);

  // The parent carries the ground depth and starts hidden, so circles A and B share the depth and
  // are shown or hidden together.
  Object& circle = AddHidden(body, "Obj_DuctilityCircleMid", {0, 0, kOnGround});
  mage.Obj_DuctilityCircleMid = &circle;
  mage.SpriteRenderer_DuctilityCircleA = &circle.NewChild("Obj_DuctilityCircleA").Add<SpriteRenderer>();
  mage.SpriteRenderer_DuctilityCircleB = &circle.NewChild("Obj_DuctilityCircleB").Add<SpriteRenderer>();

  mage.Obj_SpringGround_Back = &AddHiddenSprite(body, "Obj_SpringGround_Back", "SpringRing", kOnGround);
  mage.SpriteRenderer_SpringGround_Back = mage.Obj_SpringGround_Back->Get<SpriteRenderer>();

  // Both take in all that is in view.
  constexpr Vec2 kWholeView{10, 15};
  mage.Obj_SpringGround_Stun = &AddHidden(body, "Obj_SpringGround_Stun");
  mage.Obj_SpringGround_Stun->Add<C_AllStun_Spring>().Cover(kWholeView);
  mage.Obj_EnemyDeathTimeGround_Destroy = &AddHidden(body, "Obj_EnemyDeathTimeGround_Destroy");
  mage.Obj_EnemyDeathTimeGround_Destroy->Add<C_DestroyEnemyDeathTime>().Cover(kWholeView);
}

// These hang on the overlay canvas and not on the mage, so they do not move along with him by
// themselves.
void BuildOverlays(Object& overlays, C_Battle_AllyUnit& mage) {
  mage.Img_UnitHpBar_Front = &AddBar(overlays, "Img_UnitHpBar_Front", {}, {62, 10}, {0, 1, 0});
  // AddBar returns the filling front part. The whole bar is its parent, which gets its name here
  // and is hidden in its place.
  mage.Obj_UnitHpBar = mage.Img_UnitHpBar_Front->object().parent();
  mage.Obj_UnitHpBar->SetName("Obj_UnitHpBar");
  mage.Obj_UnitHpBar->SetActive(false);

  // Active but fully transparent, as is the flash below, so raising the alpha is enough to show
  // them. The white fade is hidden as well and needs its object switched on first.
  mage.Img_HurtGround = &AddImage(overlays, "Img_HurtGround", UiSprite("LowLife"), {}, kScreenSize, White(0));
  mage.Img_HitEffectGround =
      &AddImage(overlays, "Img_HitEffectGround", UiSprite("HitFlash"), {}, kScreenSize, White(0));
  mage.Img_Fade_White = &Hidden(AddOverlay(overlays, "Obj_Fade_White", White(0)));
  mage.Obj_Fade_White = &mage.Img_Fade_White->object();
}

// The picture of the first ability or artifact that has the effect.
const Sprite* PortraitFor(const float& modifier) {
  // Looks the effect up by the address of the field, not by its value. Pass the DB variable
  // itself, and one that is listed in kEffects; a copy would have another address and match
  // nothing.
  const int effect = std::ranges::find(kEffects, &modifier, &Effect::field)->id;
  for (int ability = 1; ability < DB::Dictionary_Ability.size(); ++ability) {
    // Compares the first effect column alone, so an ability that has the effect in a later column
    // is passed over. The lowest matching row wins, and the star stands in when there is none.
    const int first_effect = DB::Dictionary_Ability.Int(ability, col::kEffectIds[0]);
    if (first_effect == effect) return DB::SpriteList_AbilityPortrait[ability];
  }
  return UiSprite("IconStar");
}

constexpr Vec2 kBadgeSize{80, 80};
constexpr Color kBadgeFace = Color::Hex(0x34466A, 0.9f);  // light enough for a shade to show on it

// A round picture in a rim, hidden to begin with.
Object& AddBadge(Object& hud, std::string_view name, const Sprite* portrait, Vec2 at = {}) {
  // Built from the back forward: a face of 73.6, a picture of 60.8 and a rim of the full 80.
  Object& badge = AddImage(hud, name, UiSprite("Disc"), at, kBadgeSize * 0.92f, kBadgeFace).object();
  AddPicture(badge, "Portrait", portrait, {}, kBadgeSize * 0.76f);
  AddPicture(badge, "Rim", UiSprite("Ring"), {}, kBadgeSize, palette::kBrass);
  badge.SetActive(false);
  return badge;
}

// Added to a finished badge, so it lies over the picture. At 70.4 it stays inside the face. The
// caller chooses which way it fills.
Image& AddShade(Object& badge, std::string_view name, Image::Fill fill) {
  Image& shade = AddPicture(badge, name, UiSprite("Disc"), {}, kBadgeSize * 0.88f, palette::kInk.WithAlpha(0.62f));
  shade.fill = fill;
  return shade;
}

void BuildBadges(Object& hud, C_Battle_AllyUnit& mage) {
  using enum Image::Fill;
  constexpr int kDivineItem = row::kFirstBookItem + 4;
  // The four cooldown badges are given no place and start on the same default spot; the state
  // badge at the end has a fixed one.
  mage.Obj_CooltimeBar_Armageddon =
      &AddBadge(hud, "Obj_CooltimeBar_Armageddon", PortraitFor(DB::AllyUnitVar_Armageddon_P));
  mage.Obj_CooltimeBar_Ghost = &AddBadge(hud, "Obj_CooltimeBar_Ghost", PortraitFor(DB::AllyUnitVar_Ghost_P));
  mage.Obj_CooltimeBar_Spring = &AddBadge(hud, "Obj_CooltimeBar_Spring", PortraitFor(DB::AllyUnitVar_SpringCoolTime));
  mage.Obj_CooltimeBar_Divine = &AddBadge(hud, "Obj_CooltimeBar_Divine", DB::SpriteList_AbilityPortrait[kDivineItem]);
  mage.Img_CooltimeBarF_Armageddon =
      &AddShade(*mage.Obj_CooltimeBar_Armageddon, "Img_CooltimeBarF_Armageddon", CounterClockwise);
  mage.Img_CooltimeBarF_Ghost = &AddShade(*mage.Obj_CooltimeBar_Ghost, "Img_CooltimeBarF_Ghost", CounterClockwise);
  mage.Img_CooltimeBarF_Spring = &AddShade(*mage.Obj_CooltimeBar_Spring, "Img_CooltimeBarF_Spring", CounterClockwise);
  mage.Img_CooltimeBarF_Divine = &AddShade(*mage.Obj_CooltimeBar_Divine, "Img_CooltimeBarF_Divine", Clockwise);

  mage.Obj_StateBar_DeathdoorAttack =
      &AddBadge(hud, "Obj_StateBar_DeathdoorAttack", PortraitFor(DB::AllyUnitVar_DeathdoorDamageRatio), {307, 490});
}

}  // namespace

// The order matters. The managers go in first because BuildCompanions copies the sound manager,
// and BuildHolders precedes it because the satellites need their rings.
void BuildPlayer(const BattleScene& battle) {
  C_Battle_AllyUnit& mage = *battle.player;
  mage.Script_SoundManager = battle.sound;
  mage.Script_BattleManager = battle.manager;
  mage.Script_AbilityManager = battle.abilities;
  mage.Script_GPGSManager = battle.saves;
  mage.object().scene().followed = &mage.object();

  BuildBody(mage);
  BuildShield(mage, *battle.shield);
  BuildHolders(mage);
  BuildCompanions(mage);
  BuildGroundEffects(battle, mage);
  BuildOverlays(*battle.overlays, mage);
  BuildBadges(*battle.hud, mage);
}

}  // namespace spelltide
