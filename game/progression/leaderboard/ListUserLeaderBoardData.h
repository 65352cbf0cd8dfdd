#pragma once
#include <string_view>
#include <vector>

#include "game/progression/leaderboard/UserLeaderBoardData.h"

// The generated leaderboard table (content "Json/DataLeaderBoard"): 999 rows in order of
// rising hearts.
struct ListUserLeaderBoardData {
    static constexpr const char* kResourcePath = "Json/DataLeaderBoard";

    std::vector<UserLeaderBoardData> ListData;

    // Rows that are not objects, or whose hearts fall below the row before (the window search
    // needs rising hearts), are logged and skipped.
    static ListUserLeaderBoardData Parse(std::string_view text, std::string_view where);
    // From the current content; empty (logged) when missing.
    static ListUserLeaderBoardData Load();
};
