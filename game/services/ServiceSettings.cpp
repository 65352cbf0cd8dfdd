#include "game/services/ServiceSettings.h"

#include <memory>

#include "engine/core/Engine.h"

namespace QuillmereSDK {

ServiceSettings* ServiceSettings::Get() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    if (auto* settings = engine->GetSystem<ServiceSettings>()) {
        return settings;
    }
    return &engine->AddSystem(std::make_unique<ServiceSettings>());
}

}  // namespace QuillmereSDK
