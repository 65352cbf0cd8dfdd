#pragma once
#include <span>

#include "game/data/Configs.h"
#include "game/data/GameModeRow.h"

// The table of the game modes, one row per Configs::GAME_MODE.
namespace GameModes {

// The mode's row; an unknown value reads as dress-up's (the session's default).
const GameModeRow& Of(Configs::GAME_MODE mode);
std::span<const GameModeRow> All();

}  // namespace GameModes
