#pragma once
#include <string>

namespace engine {

// A named moment of an animation, reported to the animation state's listeners.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;  // seconds from the start of the animation
};

}  // namespace engine
