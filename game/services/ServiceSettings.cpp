/*
 * Asks the current engine for its settings on each call and caches nothing.
 */
#include "game/services/ServiceSettings.h"

#include <memory>

#include "engine/core/Engine.h"

namespace QuillmereSDK {

ServiceSettings* ServiceSettings::Get() {
    return engine::SystemOf<ServiceSettings>();
}

}  // namespace QuillmereSDK
