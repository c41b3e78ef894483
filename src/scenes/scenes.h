// The game's three scenes: what is in them and how it is wired. The rules are in the components.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace spelltide {

class V_SoundManager;

// The loading scene comes first.
std::vector<SceneDefinition> GameScenes();

void BuildLoadingScene(Scene& scene);
void BuildMenuScene(Scene& scene);
void BuildBattleScene(Scene& scene);

V_SoundManager& AddSoundManager(Scene& scene);

}  // namespace spelltide
