/*
 * Registers the shell's scenes, then the main scene under its SCENE_INDEX value; the main layout
 * is built only when that scene's builder runs, and a callback adds the screens to it.
 */
#include "game/modes/GameSceneSetup.h"

#include "engine/core/Engine.h"
#include "game/data/Configs.h"
#include "game/modes/MainScreensLayout.h"
#include "game/shell/GameScenes.h"
#include "game/shell/MainSceneLayout.h"

namespace game {

void RegisterGameScenes(engine::Engine& engine, const StartupOptions& options) {
    RegisterScenes(engine, options);
    engine.Scenes().Register(
        static_cast<int>(Configs::SCENE_INDEX::MAIN), "Main", [](engine::Scene&) {
            MainSceneLayout::Build(
                [](MainSceneLayout& layout) { MainScreensLayout::Build(layout); });
        });
}

}  // namespace game
