/*
 * Finds or installs the engine system that carries the data layer's outward callbacks.
 */
#include "game/data/DataLinks.h"

#include <memory>

#include "engine/core/Engine.h"

DataLinks* DataLinks::Get() {
    return engine::SystemOf<DataLinks>();
}

DataLinks& DataLinks::Of(engine::Engine& engine) {
    return engine.Install<DataLinks>();
}
