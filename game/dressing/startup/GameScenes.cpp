/*
 * Registers builders for the loading and main scenes, each run when the engine asks for its scene.
 * The developer flag ends up set if the caller asks for it or the build lacks NDEBUG.
 */
#include "game/dressing/startup/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/data/Configs.h"
#include "game/dressing/startup/LoadingSceneLayout.h"
#include "game/dressing/startup/MainSceneLayout.h"

namespace game {

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void RegisterScenes(engine::Engine& engine, const StartupOptions& options) {
    // Captured by value below, since the caller's options may be gone when the scene is built.
    StartupOptions effective = options;
    effective.dev = options.dev || IsDebugBuild();
    engine.Scenes().Register(static_cast<int>(Configs::SCENE_INDEX::LOAD), "Loading",
                             [effective](engine::Scene&) { LoadingSceneLayout::Build(effective); });
    engine.Scenes().Register(static_cast<int>(Configs::SCENE_INDEX::MAIN), "Main",
                             [](engine::Scene&) { MainSceneLayout::Build(); });
}

}  // namespace game
