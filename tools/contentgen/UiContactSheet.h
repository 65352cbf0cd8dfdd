#pragma once
#include <string>
#include <vector>

#include "tools/contentgen/Atlas.h"

namespace contentgen {

// A review picture: every entry of the given atlases in a labelled grid, on a checkerboard so
// that white and transparent art stays visible.
Surface ContactSheet(const std::string& title, const std::vector<const AtlasBuilder*>& atlases,
                     int cell = 170, int columns = 12);

}  // namespace contentgen
