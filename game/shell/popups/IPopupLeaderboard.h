#pragma once

// The leaderboard popup: filled with that many rows when it opens.
class IPopupLeaderboard {
  public:
    virtual ~IPopupLeaderboard() = default;
    virtual void InitListLeaderboard(int numShow) = 0;
};
