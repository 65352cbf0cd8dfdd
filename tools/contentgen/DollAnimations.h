#pragma once
#include <nlohmann/json.hpp>

#include "tools/contentgen/DollAnatomy.h"

namespace contentgen {

// The doll's animations: "Idle" (looping breathing, head and hair sway, blinking) and "Touch"
// (a short happy hop with a head tilt that raises "EventHeart" once).
struct DollAnimations {
    static nlohmann::ordered_json Build(const DollAnatomy& a);
};

}  // namespace contentgen
