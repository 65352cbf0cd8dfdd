#pragma once
#include <string>
#include <vector>

#include "tools/contentgen/DollCatalogue.h"

namespace contentgen {

// One outfit of a doll: an item number per dressed category, or -1 for an empty category. Its
// skin list follows the game's composition order and naming exactly, so the contact sheet shows
// the doll the way the game will dress it.
struct DollLook {
    int codes[DollCatalogue::kCategories];

    static DollLook Default(const DollCatalogue& c);
    std::vector<std::string> Skins(const DollCatalogue& c) const;
};

}  // namespace contentgen
