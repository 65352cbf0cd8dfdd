/*
 * Works out which rows the leaderboard shows and with which ranks, from a table sorted by rising
 * hearts that does not contain the player. RankFor finds the player's place, Build cuts a window
 * around it and Extend later adds better rows to the same window. Table ranks are derived from the
 * index, shifted by one for the rows the player has passed.
 */
#include "game/progression/leaderboard/LeaderboardWindow.h"

#include <algorithm>

LeaderboardWindow LeaderboardWindow::Build(const std::vector<UserLeaderBoardData>& table,
                                           int numShow, int heart, const std::string& userName,
                                           int userAvatar) {
    LeaderboardWindow window;
    const int size = static_cast<int>(table.size());
    const int rankOfPlayer = RankFor(table, heart);
    // Also the number of table rows the player has passed, and so the index of the first one still
    // ahead. With 999 rows and rank 990 it is 10.
    const int i = size + 1 - rankOfPlayer;
    window.rows.reserve(static_cast<size_t>(std::max(numShow, 0)) + 1);
    for (int index = std::max(0, i - numShow / 2); index < i; ++index) {
        UserLeaderBoardData row = table[index];
        row.userRank = size + 1 - index;
        row.isPlayer = false;
        window.rows.push_back(std::move(row));
    }
    UserLeaderBoardData player;
    player.userRank = rankOfPlayer;
    player.userName = userName;
    player.userAvatar = userAvatar;
    player.numHeart = heart;
    player.isPlayer = true;
    window.rows.push_back(std::move(player));
    // The rows placed so far count towards numShow. With numShow 9 and i 10, four rows and the
    // player make five, so the bound is 14 and indices 10 to 13 follow.
    window.lastIndexInsert = numShow + i - static_cast<int>(window.rows.size());
    for (int index = i; index < window.lastIndexInsert && index < size; ++index) {
        UserLeaderBoardData row = table[index];
        row.userRank = size - index;
        row.isPlayer = false;
        window.rows.push_back(std::move(row));
    }
    window.playerRank = rankOfPlayer;
    return window;
}

void LeaderboardWindow::Extend(const std::vector<UserLeaderBoardData>& table, int numShow) {
    const int size = static_cast<int>(table.size());
    while (static_cast<int>(rows.size()) < numShow && lastIndexInsert < size) {
        UserLeaderBoardData row = table[std::max(lastIndexInsert, 0)];
        row.userRank = size - lastIndexInsert;
        row.isPlayer = false;
        rows.push_back(std::move(row));
        ++lastIndexInsert;
    }
}

int LeaderboardWindow::RankFor(const std::vector<UserLeaderBoardData>& table, int heart) {
    const int size = static_cast<int>(table.size());
    int i = 0;
    // Equal hearts count as passed, so the player ranks ahead of a tie.
    while (i < size && table[i].numHeart <= heart) {
        ++i;
    }
    return size + 1 - i;
}

int LeaderboardWindow::PlayerPositionFromTop() const {
    for (size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].isPlayer) {
            return static_cast<int>(rows.size() - 1 - k);
        }
    }
    return -1;
}

void LeaderboardWindow::SetPlayer(const std::string& userName, int userAvatar) {
    for (UserLeaderBoardData& row : rows) {
        if (row.isPlayer) {
            row.userName = userName;
            row.userAvatar = userAvatar;
        }
    }
}

std::vector<UserLeaderBoardData> LeaderboardWindow::Podium(
    const std::vector<UserLeaderBoardData>& table, const UserLeaderBoardData& player) {
    const int size = static_cast<int>(table.size());
    std::vector<UserLeaderBoardData> podium;
    for (int rank = 3; rank >= 1; --rank) {
        if (rank == player.userRank) {
            podium.push_back(player);
            continue;
        }
        // The best row is the last. With 999 rows and the player first, rank 2 reads index 998;
        // with the player fourth, it reads 997.
        const int index = rank < player.userRank ? size - rank : size + 1 - rank;
        if (index < 0 || index >= size) {
            continue;
        }
        UserLeaderBoardData row = table[static_cast<size_t>(index)];
        row.userRank = rank;
        row.isPlayer = false;
        podium.push_back(std::move(row));
    }
    return podium;
}
