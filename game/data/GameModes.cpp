/*
 * Holds the fixed table of game modes and finds rows in it. A mode's enum value serves directly as
 * its row index, so the table and the enum must keep the same order, which is checked while
 * compiling. The rows are constants of the program, so references and spans into them stay valid
 * for the whole run.
 */
#include "game/data/GameModes.h"

#include <array>

namespace {

using Mode = Configs::GAME_MODE;

// In GAME_MODE order.
constexpr std::array<GameModeRow, 3> kModes{{
    {.mode = Mode::BATTLE,
     .eventPrefix = "ev_battle_",
     .quitHomeEvent = "",
     .showsStars = false,
     .showsCameraButton = false,
     .showsBattleButton = true,
     .showsBattleBackground = true,
     .showsCosplayPanel = false,
     .showsDressUpControls = true,
     .showsBackgrounds = false,
     .oneDollCentred = false,
     .isBattle = true,
     .checksCosplayTarget = false},
    {.mode = Mode::DRESS_UP,
     .eventPrefix = "ev_avatar_",
     .quitHomeEvent = "",
     .showsStars = true,
     .showsCameraButton = true,
     .showsBattleButton = false,
     .showsBattleBackground = false,
     .showsCosplayPanel = false,
     .showsDressUpControls = true,
     .showsBackgrounds = true,
     .oneDollCentred = false,
     .isBattle = false,
     .checksCosplayTarget = false},
    {.mode = Mode::COSPLAY,
     .eventPrefix = "",
     .quitHomeEvent = "ev_cosplay_btn_home",
     .showsStars = false,
     .showsCameraButton = false,
     .showsBattleButton = false,
     .showsBattleBackground = false,
     .showsCosplayPanel = true,
     .showsDressUpControls = false,
     .showsBackgrounds = false,
     .oneDollCentred = true,
     .isBattle = false,
     .checksCosplayTarget = true},
}};

// Compares each row's mode with its position: swapping the last two rows would make this false at
// i = 1 and stop the build.
constexpr bool InOrder() {
    for (size_t i = 0; i < kModes.size(); ++i) {
        if (static_cast<size_t>(kModes[i].mode) != i) {
            return false;
        }
    }
    return true;
}
// The check walks the rows, not the enum: a mode added to the enum without a row still compiles,
// and Of then answers with the dress-up row.
static_assert(InOrder(), "the mode table follows GAME_MODE");

}  // namespace

namespace GameModes {

const GameModeRow& Of(Configs::GAME_MODE mode) {
    // A negative value becomes a huge size_t, so the single comparison below catches both ends of
    // the range.
    const auto index = static_cast<size_t>(mode);
    return index < kModes.size() ? kModes[index] : kModes[static_cast<size_t>(Mode::DRESS_UP)];
}

std::span<const GameModeRow> All() {
    return kModes;
}

}  // namespace GameModes
