/*
 * Looks DataLinks up on the current engine, giving null without one, or installs it on request.
 */
#include "game/data/DataLinks.h"

#include <memory>

#include "engine/core/Engine.h"

DataLinks* DataLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<DataLinks>() : nullptr;
}

DataLinks& DataLinks::Of(engine::Engine& engine) {
    return engine.Install<DataLinks>();
}
