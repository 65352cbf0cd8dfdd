/*
 * Makes the engine current, registers the popups whose paths are still free and adds a
 * ProgressionSystem if there is none, so a repeated call adds nothing twice.
 */
#include "game/progression/ProgressionSetup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/progression/ProgressionPopups.h"
#include "game/progression/ProgressionSystem.h"
#include "game/shell/popups/PopupRegistry.h"

void ProgressionSetup::Install(engine::Engine& engine) {
    engine.MakeCurrent();
    if (PopupRegistry* registry = PopupRegistry::Get()) {
        ProgressionPopups::Register(*registry);
    }
    if (!engine.GetSystem<ProgressionSystem>()) {
        engine.AddSystem(std::make_unique<ProgressionSystem>());
    }
}
