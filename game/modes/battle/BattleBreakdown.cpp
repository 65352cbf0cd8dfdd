/*
 * Turns a score sheet into lines that can be summed, searched and named. LinesOf sorts each sheet
 * entry by its cheer type into a line kind, Label picks the word from that kind, and Total and
 * Find walk the finished lines.
 */
#include "game/modes/battle/BattleBreakdown.h"

int BattleBreakdown::Side::Total() const {
    int total = 0;
    for (const Line& line : lines) {
        total += line.value;
    }
    return total;
}

// The pointer leads into lines, so it holds only until that vector changes.
const BattleBreakdown::Line* BattleBreakdown::Side::Find(LineKind kind) const {
    for (const Line& line : lines) {
        if (line.kind == kind) {
            return &line;
        }
    }
    return nullptr;
}

// For example, Cute 30 and Custom 12 with 5 likes, not a first battle, give Cheer 30, ItemsWorn
// 12, Theme 0 and Likes 5, which Total adds up to 47.
std::vector<BattleBreakdown::Line> BattleBreakdown::LinesOf(const std::vector<CheerData>& sheet,
                                                            bool firstBattleBonus, int likes) {
    std::vector<Line> lines;
    lines.reserve(sheet.size() + 1);
    for (const CheerData& entry : sheet) {
        Line line{LineKind::Cheer, entry.CheerType, entry.Score};
        if (entry.CheerType == CheerType::Custom) {
            line.kind = firstBattleBonus ? LineKind::FirstBattle : LineKind::ItemsWorn;
        } else if (entry.CheerType == CheerType::Recommend) {
            line.kind = LineKind::Theme;
        }
        lines.push_back(line);
    }
    // A sheet without a theme entry earned none: the line still says so, as 0.
    bool hasTheme = false;
    for (const Line& line : lines) {
        hasTheme = hasTheme || line.kind == LineKind::Theme;
    }
    if (!hasTheme) {
        lines.push_back({LineKind::Theme, CheerType::Recommend, 0});
    }
    // Zero likes still get a line. Cute only fills the cheer field here, since Label decides on
    // the kind first.
    if (likes >= 0) {
        lines.push_back({LineKind::Likes, CheerType::Cute, likes});
    }
    return lines;
}

std::string BattleBreakdown::Label(const Line& line) {
    switch (line.kind) {
        case LineKind::ItemsWorn:
            return "Items worn";
        case LineKind::FirstBattle:
            return "First battle";
        case LineKind::Theme:
            return "Theme";
        case LineKind::Likes:
            return "Likes";
        case LineKind::Cheer:
            break;
    }
    // Lines of kind Cheer are named here. LinesOf gives Custom and Recommend kinds of their own,
    // so their words below serve lines built by other means.
    switch (line.cheer) {
        case CheerType::Cute:
            return "Cute";
        case CheerType::Pretty:
            return "Pretty";
        case CheerType::Gorgeous:
            return "Gorgeous";
        case CheerType::Perfect:
            return "Perfect";
        case CheerType::Custom:
            return "Bonus";
        case CheerType::Recommend:
            return "Theme";
    }
    return "Cheer";
}
