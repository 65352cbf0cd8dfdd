/*
 * Looks up the services of whichever engine is current at the call.
 */
#include "engine/core/Services.h"

#include "engine/core/Engine.h"

namespace engine {

Services* Services::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<Services>() : nullptr;
}

}  // namespace engine
