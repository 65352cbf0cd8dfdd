/*
 * Fetches the links from the current engine, or null without one.
 */
#include "game/dressing/GalleryLinks.h"

#include <memory>

#include "engine/core/Engine.h"

GalleryLinks* GalleryLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<GalleryLinks>() : nullptr;
}
