#pragma once
#include <cstddef>

// The popups of the game, by identity. A popup's own layer registers what it is (template name,
// factory, open function) under its id in the PopupRegistry; whoever opens it asks UIManager
// by id, so the hub knows no popup's class. Ids only: adding one is the one edit of the shell
// a new popup needs, as for screens.
enum class PopupId : int {
    // The three the hub loads when it is created, in this order.
    Leaderboard,
    DailyReward,
    Task,
    AskQuit,
    QuitGame,
    ClaimGift,
    Profile,
    Avatar,
    NewItem,
    Setting,
    FreeDiamond,
    Gift,
    GiftReceived,
    HintBattle,
    Rating,
    GalleryInfo,
    FreeDiamondReceived,
    CosplayTarget,
    Count,
};

inline constexpr size_t kPopupCount = static_cast<size_t>(PopupId::Count);
