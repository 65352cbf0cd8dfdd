#pragma once
#include <string>
#include <vector>

#include "game/progression/leaderboard/UserLeaderBoardData.h"

// The rows of the leaderboard shown around the player, ordered from worst to best rank: the
// player's row placed among the generated table (ascending hearts) by its hearts, the players
// it has passed pushed one rank down.
struct LeaderboardWindow {
    std::vector<UserLeaderBoardData> rows;
    // Table index one past the last generated row placed above the player.
    int lastIndexInsert = 0;
    int playerRank = 0;

    // The home view: numShow rows around the player with that many hearts.
    static LeaderboardWindow Build(const std::vector<UserLeaderBoardData>& table, int numShow,
                                   int heart, const std::string& userName, int userAvatar);
    // The after-battle view: more generated rows above the window, up to numShow rows or the
    // end of the table.
    void Extend(const std::vector<UserLeaderBoardData>& table, int numShow);
    // The rank a player with that many hearts holds among the table.
    static int RankFor(const std::vector<UserLeaderBoardData>& table, int heart);
    // Position of the player's row counted from the best row (0), or -1.
    int PlayerPositionFromTop() const;
    // Gives the player's row this name and avatar.
    void SetPlayer(const std::string& userName, int userAvatar);
    // The three best of the whole ranking with the player at player.userRank, worst first as
    // the podium reads them: the generated players it has passed one rank down.
    static std::vector<UserLeaderBoardData> Podium(const std::vector<UserLeaderBoardData>& table,
                                                   const UserLeaderBoardData& player);
};
