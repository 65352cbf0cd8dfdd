#pragma once
#include <string>

#include "engine/skeleton/SkeletonColor.h"

namespace engine {

// Setup pose of one slot; slots are stored in draw order, back to front.
struct SlotData {
    std::string name;
    int bone = 0;
    int attachmentNameId = -1;  // interned attachment name of the setup pose, -1 for none
    SkeletonColor color;
};

}  // namespace engine
