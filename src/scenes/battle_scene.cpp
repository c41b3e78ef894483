/*
 * Builds the frame of the battle and then runs the builders that fill it. The camera carries the
 * managers, a hidden field holds the player with the shield beneath it, and a stack of canvas
 * layers takes the interface. Pointers to all of these travel in one constant struct, so a builder
 * can link to a component before another builder has filled it.
 */
#include "scenes/battle_scene.h"

#include "abilities/ability_manager.h"
#include "abilities/ability_show.h"
#include "abilities/artifact_manager.h"
#include "abilities/artifact_show.h"
#include "battle/battle_manager.h"
#include "database/gpgs_manager.h"
#include "player/ally_unit.h"
#include "player/shield.h"
#include "scenes/scenes.h"
#include "scenes/widgets.h"

namespace spelltide {

void BuildBattleScene(Scene& scene) {
  Object& camera = scene.camera();
  Object& field = AddHidden(scene.world(), "Obj_FieldBattle");
  Object& player = AddHidden(field, std::to_string(object_name::kPlayer), {0, 0, kFieldDepth});
  // Braced initialisers run in the order written, so moving a layer here changes what it covers.
  const BattleScene battle{
      .camera = &camera,
      .field = &field,
      .sound = &AddSoundManager(scene),
      .saves = &camera.Add<Z_GPGSManager>(),
      .manager = &camera.Add<C_Battle_Manager>(),
      .abilities = &camera.Add<V_Ability_Manager>(),
      .artifacts = &camera.Add<V_Artifact_Manager>(),
      .ability_show = &camera.Add<V_AbilityShow>(),
      .artifact_show = &camera.Add<V_ArtifactShow>(),
      .player = &player.Add<C_Battle_AllyUnit>(),
      .shield = &AddHidden(player, "Obj_Shield").Add<C_Battle_AllyUnit_Shield>(),
      .overlays = &AddLayer(scene, "Overlays"),
      .stick = &AddLayer(scene, "Stick"),
      .hud = &AddLayer(scene, "Hud"),
      .choices = &AddLayer(scene, "Choices"),
      .pause = &AddLayer(scene, "Pause"),
      .results = &AddLayer(scene, "Results"),
      .views = &AddLayer(scene, "Views"),
      .covers = &AddLayer(scene, "Covers"),
  };

  // BuildBattlefield copies collider and bar pointers out of the player component, so they must be
  // set by then.
  BuildPlayer(battle);
  BuildJoystick(battle);
  BuildEnemyTemplates(battle);
  BuildAttackTemplates(battle);
  BuildChoices(battle);
  BuildBattlefield(battle);
  BuildBattleInterface(battle);
  BuildResults(battle);
  BuildAdvertising(battle);
}

}  // namespace spelltide
