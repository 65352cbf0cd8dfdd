#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/data/Scenario.h"

// One battle theme's hint: its text and up to six hinted items (1-3 always given, 4-6
// optional; null when not given or when the picture is missing).
struct HintBattleConfig {
    Scenario scenario = Scenario::BEACH;
    std::string textHint;
    std::shared_ptr<engine::Sprite> spriteItem1, spriteItem2, spriteItem3, spriteItem4, spriteItem5,
        spriteItem6;

    // The six in order, for loops.
    std::array<const std::shared_ptr<engine::Sprite>*, 6> SpriteItems() const {
        return {&spriteItem1, &spriteItem2, &spriteItem3, &spriteItem4, &spriteItem5, &spriteItem6};
    }
};
