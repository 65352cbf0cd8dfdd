/*
 * Finds the current engine's Services by type through SystemOf.
 */
#include "engine/core/Services.h"

#include "engine/core/Engine.h"

namespace engine {

Services* Services::Current() {
    return SystemOf<Services>();
}

}  // namespace engine
