// What the game may ask of the running engine as a whole.
#pragma once

#include <functional>
#include <string_view>

#include "engine/host.h"

namespace spelltide::Application {

// The scene is replaced at the end of the frame; of several requests the last wins.
void LoadScene(std::string_view name);
void LoadScene(int index);
int SceneIndex();

// True during the one frame in which the back key went down.
bool BackKeyPressed();

// Runs `callback` early in the next frame, whatever the time scale: how outside services answer.
// It is dropped if the scene changes first.
void Post(std::function<void()> callback);

void Quit();

}  // namespace spelltide::Application
