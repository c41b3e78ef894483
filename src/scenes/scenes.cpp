#include "scenes/scenes.h"

#include "database/database.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {

std::vector<SceneDefinition> GameScenes() {
  return {
      {scene_name::kLoading, BuildLoadingScene},
      {scene_name::kMainMenu, BuildMenuScene},
      {scene_name::kBattleField, BuildBattleScene},
  };
}

V_SoundManager& AddSoundManager(Scene& scene) {
  // On the camera, and first there, so that it is awake before any manager asks for a sound.
  Object& camera = scene.camera();
  V_SoundManager& sound = camera.Add<V_SoundManager>();
  sound.Audio_BGM = &camera.Add<AudioSource>(true);
  for (AudioSource*& source : sound.Audio_Effect) source = &camera.Add<AudioSource>();
  sound.SetVolumes(DB::Game_SoundVolume, DB::Game_SoundVolume);
  return sound;
}

}  // namespace spelltide
