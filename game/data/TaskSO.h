#pragma once
#include <string_view>
#include <vector>

#include "game/data/ItemTaskData.h"

// The daily task catalogue (content "Json/Task"), held by the daily task popup.
struct TaskSO {
    static constexpr const char* kResourcePath = "Json/Task";

    std::vector<ItemTaskData> itemTaskList;

    static TaskSO Parse(std::string_view text, std::string_view where);
    // From the current content; empty (logged) when missing.
    static TaskSO Load();
};
