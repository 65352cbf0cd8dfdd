#pragma once
#include <string_view>
#include <vector>

#include "game/data/Name.h"

// The names for computer players (content "Json/ListName").
struct ListName {
    static constexpr const char* kResourcePath = "Json/ListName";

    std::vector<Name> listName;

    static ListName Parse(std::string_view text, std::string_view where);
    // From the current content; empty (logged) when missing.
    static ListName Load();
};
