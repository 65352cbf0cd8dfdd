#pragma once
#include "tools/contentgen/DollAnatomy.h"
#include "tools/contentgen/DollRig.h"

namespace contentgen {

// The bones and slots every doll shares, and where each slot's pictures may lie.
struct DollLayout {
    // Adds the bones (setup pose from the anatomy) and the slots in draw order.
    static void Build(DollRig& rig, const DollAnatomy& a);
    // The world rectangle a picture of the slot is drawn in before it is trimmed.
    static void Box(const std::string& slot, const DollAnatomy& a, double box[4]);
};

}  // namespace contentgen
