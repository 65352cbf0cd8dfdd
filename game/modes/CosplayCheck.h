#pragma once
#include <string>

#include "game/data/Configs.h"

// One category of a cosplay target as the doll wears it.
struct CosplayCheck {
    Configs::ITEM_TYPE type = Configs::ITEM_TYPE::SKIN;
    // Counted as matched by the panel: the same list the progress is the share of.
    bool matched = false;
    std::string wornLink;  // what the doll wears there ("" for nothing)
    int wantedId = -1;     // the target's item number there

    bool operator==(const CosplayCheck&) const = default;
};
