#pragma once
#include <array>
#include <optional>
#include <string_view>

// The screens of the main scene, by identity. A screen's component registers under its id in
// the run's ScreenRegistry; whoever opens it looks it up there, so no screen needs to know
// another's class. Popups are not screens: they go through UIManager.
enum class ScreenId : int {
    Home,            // Home: the couple, the balance, the buttons to the modes
    DressUp,         // GamePlay: the dress-up session the three modes share
    BattleChooser,   // the battle background roulette before a battle
    CosplayList,     // the list of cosplay targets
    Gallery,         // the saved couples
    Capture,         // the photo screen
    Versus,          // the versus introduction
    BattleScoring,   // the cheers, bonuses and likes of a battle
    BattleResult,    // win or lose, the prize multiplier
    CosplayPanel,    // the cosplay target panel inside the session
    CosplayResult,   // the cosplay score and prize
    DiamondButtons,  // the session's redo and mix buttons with their diamond prices
    None,            // no screen (before the first home)
};

// One row of the screen table.
struct ScreenInfo {
    ScreenId id;
    // How a log line names it: "The <name> is not available yet."
    std::string_view name;
    // Which of the two main screens counts as shown while this one is in front (home for the
    // screens home opens over itself); nothing for a screen shown over whichever was in front
    // (the photo screen comes from the session or from the gallery).
    std::optional<ScreenId> countsAs;
    // The buttons that take the player back from this screen (what Esc presses), the first
    // one tappable winning: a panel's own way out before the screen's home button. Empty for
    // a screen with no way back of its own (home asks to leave the game instead).
    std::array<std::string_view, 3> backButtons{};
};

// The row of a screen; every id has one.
const ScreenInfo& InfoOf(ScreenId id);
