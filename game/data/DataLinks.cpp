#include "game/data/DataLinks.h"

#include <memory>

#include "engine/core/Engine.h"

DataLinks* DataLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &Of(*engine) : nullptr;
}

DataLinks& DataLinks::Of(engine::Engine& engine) {
    if (auto* links = engine.GetSystem<DataLinks>()) {
        return *links;
    }
    return engine.AddSystem(std::make_unique<DataLinks>());
}
