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
namespace {

// Wires the menu's ability and artifact managers, with the fade into a battle and, over every panel, the collection
// book's artifact detail. Runs after the menu's own screens have been built.
void BuildMenuAbilities(const MenuScene& menu) {
  menu.abilities->Script_SoundManager = menu.sound;
  menu.artifacts->Script_SoundManager = menu.sound;
  menu.artifact_show->Script_SoundManager = menu.sound;
  AddArtifactDetail(*menu.panels, *menu.artifact_show);
  menu.menu->Text_ArtifactDetail_Effect = menu.artifact_show->ArtifactDetailB.Text_Effect;

  menu.abilities->Img_Fade = &Hidden(AddCover(*menu.covers, "Obj_Fade", Black(0)));
}

}  // namespace

void BuildMenuScene(Scene& scene) {
  Object& camera = scene.camera();
  const MenuScene menu{
      .camera = &camera,
      .sound = &AddSoundManager(scene),
      .saves = &camera.Add<Z_GPGSManager>(),
      .menu = &camera.Add<A_MainMenuInformation>(),
      .abilities = &camera.Add<V_Ability_Manager>(),
      .artifacts = &camera.Add<V_Artifact_Manager>(),
      .artifact_show = &camera.Add<V_ArtifactShow>(),
      .title = &AddLayer(scene, "Title"),
      .panels = &AddLayer(scene, "Panels"),
      .services = &AddLayer(scene, "Services"),
      .covers = &AddLayer(scene, "Covers"),
  };
  camera.Add<Z_Database>();

  BuildMenuScreens(menu);
  BuildMenuAbilities(menu);
  BuildServiceScreens(menu);
}

}  // namespace spelltide
