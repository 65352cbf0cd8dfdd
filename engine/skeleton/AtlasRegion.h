#pragma once
#include <string>

namespace engine {

// A pixel rectangle on one atlas page.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
