#pragma once

namespace engine {

// Padding inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
