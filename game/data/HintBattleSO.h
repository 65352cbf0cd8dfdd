#pragma once
#include <string_view>
#include <vector>

#include "game/data/HintBattleConfig.h"

// The battle hints, indexed by battle background index (content "Json/HintBattle").
struct HintBattleSO {
    static constexpr const char* kResourcePath = "Json/HintBattle";

    std::vector<HintBattleConfig> ListHintBattle;

    // Sprites are looked up in the current content; their pictures are decoded only when a
    // screen draws them (the hint matching needs only their names). An entry naming an unknown
    // scenario keeps its place (the index is the battle background's) with the first scenario,
    // logged.
    static HintBattleSO Parse(std::string_view text, std::string_view where);
};
