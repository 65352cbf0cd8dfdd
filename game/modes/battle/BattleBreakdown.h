#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/Configs.h"

namespace engine {
struct Sprite;
}

// What a battle total is made of, for the result to show line by line. Built from the score
// sheets the show played, so its lines are the very numbers that landed on the total.
struct BattleBreakdown {
    enum class LineKind {
        Cheer,        // one of the four cheer draws, or the stand-in for the bonus
        ItemsWorn,    // the bonus for the worn items
        FirstBattle,  // the bonus of the install's first battle, which replaces the one above
        Theme,        // the theme bonus for the hint items worn
        Likes,        // the like button's taps
    };
    struct Line {
        LineKind kind = LineKind::Cheer;
        CheerType cheer = CheerType::Cute;
        int value = 0;
    };
    struct Side {
        std::string name;
        std::vector<Line> lines;
        // The hint pictures of the items the theme bonus counted, one per counted item.
        std::vector<std::shared_ptr<engine::Sprite>> themeItems;
        // Items worn that differ from the defaults (the base of the items-worn bonus).
        int itemsWorn = 0;

        int Total() const;
        // The first line of that kind, or null.
        const Line* Find(LineKind kind) const;
    };

    Side player;
    Side bot;

    // The lines of one sheet: every entry in order (Custom as the items-worn or first-battle
    // bonus, Recommend as the theme bonus; a theme line of 0 when the sheet has none), then the
    // likes when likes is not negative.
    static std::vector<Line> LinesOf(const std::vector<CheerData>& sheet, bool firstBattleBonus,
                                     int likes);
    // The word a line is shown with.
    static std::string Label(const Line& line);
};
