#include "game/shell/links/ShellLinks.h"

#include <memory>

#include "engine/core/Engine.h"

ShellLinks* ShellLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    if (auto* links = engine->GetSystem<ShellLinks>()) {
        return links;
    }
    return &engine->AddSystem(std::make_unique<ShellLinks>());
}
