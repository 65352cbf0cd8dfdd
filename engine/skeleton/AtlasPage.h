#pragma once
#include <string>

namespace engine {

// One texture page of a skeleton's atlas; the file is relative to the skeleton file's folder.
struct AtlasPage {
    std::string file;
    int width = 0;
    int height = 0;
};

}  // namespace engine
