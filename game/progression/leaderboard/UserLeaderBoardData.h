#pragma once
#include <string>

// One row of the leaderboard. `isPlayer` marks the player's own row when the window is built:
// names are free text, so a generated player may share the player's name (or both be empty),
// and the row is never told apart by its name.
struct UserLeaderBoardData {
    int userRank = 0;
    int userAvatar = 0;
    std::string userName;
    int numHeart = 0;
    bool isPlayer = false;
};
