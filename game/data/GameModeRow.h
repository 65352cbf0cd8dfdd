#pragma once
#include <string>
#include <string_view>

#include "game/data/Configs.h"

// What differs between the three game modes that share the dress-up session. The session,
// the couple, the catalogue and the buttons read their mode's row instead of asking which
// mode it is; a new mode is a new row (GameModes.cpp).
struct GameModeRow {
    Configs::GAME_MODE mode;
    // Start of the session's analytics events ("ev_avatar_" + "btn_mix"); empty: the mode
    // sends none of them.
    std::string_view eventPrefix;
    // Sent when the player leaves the session through the quit popup; empty: none.
    std::string_view quitHomeEvent;

    // Controls of the session shown in this mode.
    bool showsStars;             // the sparkles over the session
    bool showsCameraButton;      // to the photo screen
    bool showsBattleButton;      // to the battle confirmation
    bool showsBattleBackground;  // the chosen battle theme behind the couple
    bool showsCosplayPanel;      // the target and its progress
    bool showsDressUpControls;   // redo, mix, swap and the doll choice
    // The background categories' tabs, and the dressed doll's own background behind it.
    bool showsBackgrounds;
    // One doll alone in the middle (the one of the target) instead of the couple side by side.
    bool oneDollCentred;
    // Battle: the item buttons mark the theme's hinted items and worn items are counted for
    // the first battle's hand.
    bool isBattle;
    // Cosplay: every item tap is checked against the target.
    bool checksCosplayTarget;

    // The mode's name of a session event ("btn_mix" -> "ev_avatar_btn_mix"), or empty when
    // the mode sends none.
    std::string EventName(std::string_view name) const {
        return eventPrefix.empty() ? std::string() : std::string(eventPrefix) + std::string(name);
    }
};
