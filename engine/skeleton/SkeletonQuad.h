#pragma once
#include <array>

#include "engine/skeleton/SkeletonColor.h"

namespace engine {

// One region attachment ready to draw, in skeleton space.
struct SkeletonQuad {
    struct Vertex {
        float x, y;  // skeleton units, y down
        float u, v;  // normalised coordinates on the atlas page
    };

    // The attachment's top-left, top-right, bottom-right and bottom-left corners (as seen in
    // its own unrotated frame), after the bone's world transform.
    std::array<Vertex, 4> vertices;
    int page = 0;                                         // atlas page index
    int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;  // pixel rectangle on the page
    SkeletonColor color;                                  // skeleton tint × slot × attachment
    int slot = 0;                                         // slot index in draw order
    // True when the quad is an upright, unflipped rectangle: vertices[0] is its top-left and
    // vertices[2] its bottom-right corner, so a plain copy into that rectangle draws it.
    bool axisAligned = false;
};

}  // namespace engine
