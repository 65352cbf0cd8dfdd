/*
 * Assembles a run on an engine from whatever parts the caller supplies. SetUpRun adds the systems
 * one after another, and the pointers it returns refer to objects handed to the engine, not to the
 * caller. Those for platform, resources and ui stay null when their part was not given.
 */
#include "game/shell/startup/RunSetup.h"

#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/GameContext.h"
#include "game/services/ServiceContext.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/screens/ScreenRegistry.h"

namespace game {

void InstallShellTables(engine::Engine& engine) {
    engine.Install<PopupRegistry>();
    engine.Install<ScreenRegistry>();
    engine.Install<ShellLinks>();
    engine.Install<HomeLinks>();
}

RunSystems SetUpRun(engine::Engine& engine, RunParts parts) {
    RunSystems systems;
    if (parts.platform) {
        systems.platform = &engine.AddSystem(std::move(parts.platform));
    }
    // Resources and UI drawing both need a renderer, so a run without one has neither, while input
    // and layout are still installed.
    if (parts.renderer) {
        systems.resources = &engine.AddSystem(
            std::make_unique<engine::Resources>(parts.contentDir, *parts.renderer));
    }
    systems.input = &engine.AddSystem(std::make_unique<engine::EventSystem>());
    systems.layout = &engine.AddSystem(std::make_unique<engine::LayoutSystem>());
    if (parts.renderer) {
        systems.ui = &engine.AddSystem(std::make_unique<engine::UiRenderSystem>(*parts.renderer));
        systems.ui->SetGameAspect(kNarrowestAspect, kWidestAspect);
    }
    // Filled in before the install, so AudioSystem is given a device in every run.
    if (!parts.audio) {
        parts.audio = std::make_shared<engine::NullAudioDevice>(parts.contentDir);
    }
    systems.audio = &engine::AudioSystem::Install(engine, std::move(parts.audio));
    systems.context = &QuillmereSDK::ServiceContext::Install(engine, parts.dataDir);
    InstallShellTables(engine);
    return systems;
}

}  // namespace game
