#pragma once
#include <string>

#include "engine/skeleton/Affine2D.h"
#include "engine/skeleton/SkeletonColor.h"

namespace engine {

// A textured rectangle placed in its slot's bone space. Immutable once loaded: skins, including
// combined ones, only point at these.
struct RegionAttachment {
    std::string name;
    int region = 0;  // index into SkeletonData::Regions()
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SkeletonColor color;
    // Maps the unit square centred on the origin (corners at ±0.5) onto the attachment's
    // rectangle in bone space; computed at load time.
    Affine2D local;
    // Normalised texture coordinates of the region on its page (u right, v down).
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

}  // namespace engine
