// The field that the battle is fought on: ground, items, weather, Armageddon, and the walls that tidy up behind the
// mage.
#include "battle/battle_manager.h"
#include "battle/carriers.h"
#include "battle/item.h"
#include "battle/land_change.h"
#include "battle/weather_obj.h"
#include "player/ally_unit.h"
#include "scenes/battle_scene.h"
#include "scenes/widgets.h"

namespace spelltide {
namespace {

// The weather lies on the ground and under everything alive, so that spells stay bright at night.
constexpr float kLandDepth = 100, kWeatherDepth = 85, kGlowDepth = 80;

// From the mage to the inner faces of the walls. The first frame lies outside where a Colossus appears, the second
// outside where the Unblinking does.
constexpr Vec2 kInnerWalls{12, 15}, kOuterWalls{28, 31};
constexpr float kWallThickness = 3;

// A colour that fills the view, however wide the mage's sight.
SpriteRenderer& AddWash(Object& camera, std::string_view name, const Sprite* white, float depth) {
  // As a child of the camera the wash follows the view, and it starts as transparent black.
  constexpr float kSide = 60;
  Object& wash = camera.NewChild(name, {0, 0, depth});
  // Pixels divided by pixels per unit give the sprite's own width, and the scale stretches that to
  // 60 units. A sprite 100 pixels wide at 100 per unit would be scaled by 60. The height is not
  // looked at, so the sprite should be square.
  wash.SetScale(kSide * white->pixels_per_unit / white->size.x);
  return wash.Add<SpriteRenderer>(white, Black(0));
}

template <class Kind>
void AddWalls(Object& camera, std::string_view name, Vec2 inside) {
  Kind& walls = camera.NewChild(name, {0, 0, kFieldDepth}).Add<Kind>();
  for (const float side : {-1.0f, 1.0f}) {
    walls.Cover({kWallThickness, 2 * (inside.y + kWallThickness)}, {side * (inside.x + kWallThickness / 2), 0});
    walls.Cover({2 * inside.x, kWallThickness}, {0, side * (inside.y + kWallThickness / 2)});
  }
}

// Returns a recipe that runs later, once for each object it is given, so it keeps its own copy of
// the pointer and the size.
Template ItemTemplate(C_Battle_Manager* manager, Vec2 size) {
  return [manager, size](Object& item) {
    // Switched off before it gets its parts, so a new item neither shows nor collides until it is
    // activated.
    item.SetActive(false);
    item.Add<SpriteRenderer>();
    // The box belongs to no layer itself and only listens for the pick-up layer. It is 4 deep and
    // centred 10 in front of the picture, so it spans -12 to -8 from the item.
    auto& box = item.Add<BoxCollider>(AtDepth(size, 4), Layers{0}, Vec3{0, 0, -10});
    box.Listen(item.Add<C_Battle_Item>(*manager), layer::kPickUp);
  };
}

void BuildGround(const BattleScene& battle) {
  C_Battle_Manager& manager = *battle.manager;
  manager.Obj_Land = &battle.field->NewChild("Obj_Land", {0, 0, kLandDepth});
  manager.Obj_Land->Add<SpriteRenderer>().tiled = true;
  manager.Obj_FieldLandDeco = &battle.field->NewChild("Obj_FieldLandDeco");
  manager.Obj_LandDecoGroup = [](Object& group) {
    // The ground is drawn far behind the living and smaller depths are nearer, so the box is
    // brought forward by 82 to be met at the mage's depth.
    const Vec3 down_to_the_mage{0, 0, -82};
    group.Add<C_LandChange>().BoxCollider_LandDecoGroup =
        &group.Add<BoxCollider>(Vec3{kGroundGroupSide, kGroundGroupSide, 4}, layer::kGround, down_to_the_mage);
  };
  manager.Obj_LandDeco = [battle](Object& decoration) {
    decoration.Add<SpriteRenderer>();
    BuildHarmfulDecoration(battle, decoration);
  };
}

void BuildWeather(const BattleScene& battle) {
  battle.manager->SpriteRenderer_Weather = &AddWash(*battle.camera, "Weather", UiSprite("WeatherWash"), kWeatherDepth);
  // The recipe captures nothing: a drop gets its own renderer and needs no link to the battle.
  battle.manager->Obj_WeatherObj = [](Object& drop) {
    drop.SetActive(false);
    drop.Add<C_Battle_WeatherObj>().SpriteRenderer_WeatherObj = &drop.Add<SpriteRenderer>();
  };
  AddImage(*battle.overlays, "Vignette", UiSprite("Vignette"), {}, kScreenSize, palette::kInk.WithAlpha(0.45f));
}

// The glow has two halves: the back one lies in the world, in front of land and weather but behind
// the living, and the front one lies on the canvas over everything in the field. The objects under
// the field keep their place while those under the camera travel with it.
void BuildArmageddon(const BattleScene& battle) {
  C_Battle_Manager& manager = *battle.manager;
  manager.Obj_Armageddon = &Hidden(battle.field->NewChild("Obj_Armageddon"));
  manager.SpriteRenderer_Armageddon = &manager.Obj_Armageddon->Add<SpriteRenderer>();
  manager.Obj_ArmageddonLand = &Hidden(battle.field->NewChild("Obj_ArmageddonLand"));
  manager.SpriteRenderer_ArmageddonLand = &manager.Obj_ArmageddonLand->Add<SpriteRenderer>();
  manager.SpriteRenderer_ArmageddonGround_Back =
      &AddWash(*battle.camera, "Obj_ArmageddonGround_Back", UiSprite("White"), kGlowDepth);
  manager.Obj_ArmageddonGround_Back = &Hidden(manager.SpriteRenderer_ArmageddonGround_Back->object());
  manager.Img_ArmageddonGround_Front = &AddOverlay(*battle.overlays, "Obj_ArmageddonGround_Front", White(0));
  manager.Obj_ArmageddonGround_Front = &Hidden(manager.Img_ArmageddonGround_Front->object());

  Object& blast = battle.camera->NewChild("Obj_ArmageddonGround_Destroy", {0, 0, kFieldDepth});
  // Twice the inner distances gives 24 by 30, exactly the space that the inner walls enclose.
  blast.Add<C_AllDestroy_Armageddon>().Cover(kInnerWalls * 2);
  manager.Obj_ArmageddonGround_Destroy = &Hidden(blast);

  // These pointers are read once, here. If the player were given other colliders later, the
  // manager would still hold the old ones.
  manager.BoxCollider_ObjUnit = battle.player->BoxCollider_ObjUnit;
  manager.BoxCollider_ObjShield = battle.player->BoxCollider_ObjShield;
  manager.Img_CooltimeBarF_Armageddon = battle.player->Img_CooltimeBarF_Armageddon;
}

}  // namespace

// Fills in the manager's links first, then the ground, weather and Armageddon, which store their
// own parts in the same manager.
void BuildBattlefield(const BattleScene& battle) {
  C_Battle_Manager& manager = *battle.manager;
  manager.Script_SoundManager = battle.sound;
  manager.Script_GPGSManager = battle.saves;
  manager.Script_AbilityManager = battle.abilities;
  manager.Script_ArtifactManager = battle.artifacts;
  manager.Script_AbilityShow = battle.ability_show;
  manager.Script_ArtifactShow = battle.artifact_show;
  manager.Script_AllyUnit = battle.player;
  manager.Obj_UnitAlly = &battle.player->object();
  manager.Obj_FieldBattle = battle.field;

  manager.Obj_FieldEnemyUnit = &battle.field->NewChild("Obj_FieldEnemyUnit");
  manager.Obj_FieldItem = &battle.field->NewChild("Obj_FieldItem");
  // Both kinds of item share one recipe and differ only in the size of the box, which is larger
  // for artifacts.
  manager.Obj_Item = ItemTemplate(&manager, {0.35f, 0.35f});
  manager.Obj_ItemArtifact = ItemTemplate(&manager, {0.65f, 0.55f});

  BuildGround(battle);
  BuildWeather(battle);
  BuildArmageddon(battle);
  // Both rings hang on the camera and so move with the mage's view. The inner ring ends 15 and 18
  // units out and the outer one begins at 28 and 31, so 13 units lie free between them on every
  // side.
  AddWalls<C_DestroyArea_A>(*battle.camera, "InnerWalls", kInnerWalls);
  AddWalls<C_DestroyArea_B>(*battle.camera, "OuterWalls", kOuterWalls);
}

}  // namespace spelltide
