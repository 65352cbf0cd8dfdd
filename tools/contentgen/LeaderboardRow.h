#pragma once
#include <string>

namespace contentgen {

// One generated player of the leaderboard table; member names are those of the table's JSON.
struct LeaderboardRow {
    int userRank = 0;
    int userAvatar = 0;
    std::string userName;
    int numHeart = 0;
};

}  // namespace contentgen
