#pragma once
#include <string>

// One daily task of the catalogue.
struct ItemTaskData {
    int taskId = 0;
    std::string taskName;
    int taskMaxProgress = 0;
};
