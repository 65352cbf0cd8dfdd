#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentgen/LeaderboardRandom.h"
#include "tools/contentgen/LeaderboardRow.h"

namespace contentgen {

// Builds the simulated leaderboard: 999 computer players in order of rising hearts. Row k has
// rank 999 - k and name 999 - k of the name list, so entry 0 of the list is never a leaderboard
// name; each row's hearts exceed the previous row's by 40 to 49. Header-only so the tests can
// regenerate the table and compare it with the one the build wrote.
class LeaderboardGenerator {
  public:
    static constexpr uint64_t kSeed = 0x53574545544C4252ull;
    static constexpr int kRowCount = 999;
    static constexpr int kMinHeartStep = 40;
    static constexpr int kMaxHeartStep = 49;

    static std::vector<LeaderboardRow> Generate(const std::vector<std::string>& names,
                                                int avatarCount, uint64_t seed = kSeed) {
        if (names.size() < static_cast<size_t>(kRowCount) + 1) {
            throw std::invalid_argument("the leaderboard needs at least " +
                                        std::to_string(kRowCount + 1) + " names, the list has " +
                                        std::to_string(names.size()));
        }
        if (avatarCount < 1) {
            throw std::invalid_argument("the leaderboard needs an avatar");
        }
        LeaderboardRandom random(seed);
        std::vector<LeaderboardRow> rows;
        rows.reserve(kRowCount);
        int hearts = 0;
        for (int k = 0; k < kRowCount; ++k) {
            LeaderboardRow row;
            row.userRank = kRowCount - k;
            row.userName = names[static_cast<size_t>(kRowCount - k)];
            row.userAvatar = random.Range(0, avatarCount - 1);
            hearts += random.Range(kMinHeartStep, kMaxHeartStep);
            row.numHeart = hearts;
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The table's JSON: {"ListData": [{"userRank", "userAvatar", "userName", "numHeart"}, ...]}.
    static nlohmann::ordered_json ToJson(const std::vector<LeaderboardRow>& rows) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const LeaderboardRow& row : rows) {
            list.push_back({{"userRank", row.userRank},
                            {"userAvatar", row.userAvatar},
                            {"userName", row.userName},
                            {"numHeart", row.numHeart}});
        }
        return {{"ListData", std::move(list)}};
    }
};

}  // namespace contentgen
