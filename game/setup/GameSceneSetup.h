#pragma once
#include "game/shell/startup/StartupOptions.h"

namespace engine {
class Engine;
}

namespace game {

// Registers the game's two scenes: the loading scene as the shell builds it, and the main
// scene with the game's screens (home and the dress-up session) in it. The executable calls
// this instead of RegisterScenes, then loads the loading scene.
void RegisterGameScenes(engine::Engine& engine, const StartupOptions& options = {});

}  // namespace game
