#include "scenes/menu_scene.h"

#include "abilities/ability_manager.h"
#include "abilities/artifact_manager.h"
#include "abilities/artifact_show.h"
#include "database/gpgs_manager.h"
#include "menu/main_menu.h"
#include "scenes/ability_widgets.h"
#include "scenes/scenes.h"
#include "scenes/widgets.h"

namespace spelltide {

void BuildMenuScene(Scene& scene) {
  Object& camera = scene.camera();
  const auto canvas_layer = [&](std::string_view name) { return &AddGroup(scene.canvas(), name, {}, kScreenSize); };
  const MenuScene menu{
      .camera = &camera,
      .sound = &AddSoundManager(scene),
      .saves = &camera.Add<Z_GPGSManager>(),
      .menu = &camera.Add<A_MainMenuInformation>(),
      .abilities = &camera.Add<V_Ability_Manager>(),
      .artifacts = &camera.Add<V_Artifact_Manager>(),
      .artifact_show = &camera.Add<V_ArtifactShow>(),
      .title = canvas_layer("Title"),
      .panels = canvas_layer("Panels"),
      .services = canvas_layer("Services"),
      .covers = canvas_layer("Covers"),
  };
  camera.Add<Z_Database>();

  BuildMenuScreens(menu);
  BuildMenuAbilities(menu);
  BuildServiceScreens(menu);
}

}  // namespace spelltide
