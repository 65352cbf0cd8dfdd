#include "game/progression/leaderboard/LeaderboardSetup.h"

#include <utility>

#include "game/data/Configs.h"
#include "game/progression/leaderboard/PopupLeaderboardLayout.h"
#include "game/shell/popups/IPopupLeaderboard.h"
#include "game/shell/popups/PopupRegistry.h"

void LeaderboardSetup::Register(PopupRegistry& registry) {
    PopupEntry entry;
    entry.name = "PopupLeaderboard";
    entry.factory = PopupLeaderboardLayout::Template();
    // Opened with the number of rows to show.
    entry.open = [](PopupOpening& opening) {
        const int* rows = opening.Args<int>();
        if (auto* popup = opening.ShowAs<IPopupLeaderboard>(); popup && rows) {
            popup->InitListLeaderboard(*rows);
        }
    };
    // Built with home's rows at the start, so home can show the player's place at once.
    entry.atStart = [](PopupOpening& opening) {
        if (auto* popup = opening.LoadAs<IPopupLeaderboard>()) {
            popup->InitListLeaderboard(Configs::NUM_SHOW_LEADERBOARD);
        }
    };
    registry.Register(PopupId::Leaderboard, std::move(entry));
}
