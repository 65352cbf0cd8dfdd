#pragma once
#include "game/shell/startup/StartupOptions.h"

namespace engine {
class Engine;
}

namespace game {

// Registers the loading scene (Configs::SCENE_INDEX::LOAD) and the main scene (MAIN) with the
// engine. The executable installs its systems (renderer, UI, input, content, platform, game
// context) first, then calls this and loads the loading scene; the loading scene loads the
// main scene by itself.
void RegisterScenes(engine::Engine& engine, const StartupOptions& options = {});

// Whether this build shows the developer aids without being asked.
bool IsDebugBuild();

}  // namespace game
