#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class ScrollRect;

// The three objects of a scroll view made by CreateScrollView.
struct ScrollView {
    ScrollRect* scroll = nullptr;
    GameObject* root = nullptr;      // carries the ScrollRect and a raycast area for drags
    GameObject* viewport = nullptr;  // stretched over the root; clips the content
    GameObject* content = nullptr;   // the moving part; children go here
};

// A scroll view of that size centred at `position` in its parent. A vertical one has its
// content stretched across the width and anchored at the top (growing downwards); a horizontal
// one has it stretched across the height and anchored at the left.
ScrollView CreateScrollView(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                            bool vertical = true);

}  // namespace engine
