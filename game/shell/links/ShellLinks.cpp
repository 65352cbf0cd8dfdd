/*
 * Finds the current engine's link system, or null without an engine.
 */
#include "game/shell/links/ShellLinks.h"

#include <memory>

#include "engine/core/Engine.h"

ShellLinks* ShellLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<ShellLinks>() : nullptr;
}
