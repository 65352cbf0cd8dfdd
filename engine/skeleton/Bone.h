#pragma once

#include "engine/skeleton/Affine2D.h"

namespace engine {

// The current pose of one bone of a skeleton instance. The local values are what animations
// write; world is recomputed by Skeleton::UpdateWorldTransform.
struct Bone {
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, clockwise on screen
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Affine2D world;  // bone space to skeleton space
};

}  // namespace engine
