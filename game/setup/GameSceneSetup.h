#pragma once
#include "game/shell/startup/StartupOptions.h"

namespace engine {
class Engine;
}

namespace game {

// Registers the game's two scenes: the loading scene as the shell builds it, and the main
// scene with the game's screens (home and the dress-up session) in it. Test worlds that stand
// in for the progression layer call this alone.
void RegisterGameScenes(engine::Engine& engine, const StartupOptions& options = {});

// The whole game in a run: the scenes of RegisterGameScenes and the progression layer's popups
// and system. The executable calls this, then loads the loading scene.
void InstallGame(engine::Engine& engine, const StartupOptions& options = {});

}  // namespace game
