#pragma once

namespace engine {

// An axis-aligned box in skeleton units (y down); empty when width or height is not positive.
struct SkeletonBounds {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool IsEmpty() const { return !(width > 0.0f) || !(height > 0.0f); }
};

}  // namespace engine
