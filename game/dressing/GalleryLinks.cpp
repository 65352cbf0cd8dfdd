#include "game/dressing/GalleryLinks.h"

#include <memory>

#include "engine/core/Engine.h"

GalleryLinks* GalleryLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    if (auto* links = engine->GetSystem<GalleryLinks>()) {
        return links;
    }
    return &engine->AddSystem(std::make_unique<GalleryLinks>());
}
