#pragma once
#include "engine/core/ObjectPool.h"

// The leaderboard popup ("PopupLeaderboard") and its row template.
struct PopupLeaderboardLayout {
    static engine::ObjectTemplate Template();
    static engine::ObjectTemplate RowTemplate();
};
