#include "game/progression/ProgressionSetup.h"

#include "engine/core/Engine.h"
#include "game/progression/ProgressionPopups.h"
#include "game/shell/PopupRegistry.h"

void ProgressionSetup::Install(engine::Engine& engine) {
    engine.MakeCurrent();
    if (PopupRegistry* registry = PopupRegistry::Get()) {
        ProgressionPopups::Register(*registry);
    }
}
