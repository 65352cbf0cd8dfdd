#pragma once
#include <string>

namespace engine {

// Setup pose of one bone. Bones are stored parents first, so parent < own index (or -1).
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, clockwise on screen
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

}  // namespace engine
