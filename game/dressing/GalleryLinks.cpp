/*
 * Finds the links among the running engine's systems by type.
 */
#include "game/dressing/GalleryLinks.h"

#include <memory>

#include "engine/core/Engine.h"

GalleryLinks* GalleryLinks::Get() {
    return engine::SystemOf<GalleryLinks>();
}
