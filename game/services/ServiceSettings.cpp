/*
 * Looks the settings up afresh on the current engine; without one it returns null.
 */
#include "game/services/ServiceSettings.h"

#include <memory>

#include "engine/core/Engine.h"

namespace QuillmereSDK {

ServiceSettings* ServiceSettings::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<ServiceSettings>() : nullptr;
}

}  // namespace QuillmereSDK
