/*
 * Holds the fixed table behind InfoOf, in which a screen's id doubles as its row number. A
 * compile-time check ties the table to the enum, so a lookup is a plain index.
 */
#include "game/shell/screens/ScreenId.h"

#include <array>

namespace {

// In ScreenId order.
constexpr std::array<ScreenInfo, 13> kScreens{{
    {ScreenId::Home, "home screen", ScreenId::Home},
    {ScreenId::DressUp, "dress-up session", ScreenId::DressUp},
    {ScreenId::BattleChooser, "battle background chooser", ScreenId::Home},
    {ScreenId::CosplayList, "cosplay screen", ScreenId::Home},
    {ScreenId::Gallery, "gallery screen", ScreenId::Home},
    {ScreenId::Capture, "photo screen", std::nullopt},
    {ScreenId::Versus, "versus screen", ScreenId::Versus},
    {ScreenId::BattleScoring, "battle screen", ScreenId::BattleScoring},
    {ScreenId::BattleResult, "battle result screen", ScreenId::BattleResult},
    {ScreenId::CosplayPanel, "cosplay target panel", ScreenId::DressUp},
    {ScreenId::CosplayResult, "cosplay result screen", ScreenId::CosplayResult},
    {ScreenId::DiamondButtons, "diamond buttons", ScreenId::DressUp},
    {ScreenId::None, "no screen", ScreenId::None},
}};

// An id added before None without a row makes None 13 while its row still sits at 12, and the
// build stops.
constexpr bool InOrder() {
    for (size_t i = 0; i < kScreens.size(); ++i) {
        if (static_cast<size_t>(kScreens[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "the screen table follows ScreenId");

}  // namespace

const ScreenInfo& InfoOf(ScreenId id) {
    const auto index = static_cast<size_t>(id);
    // An id outside the enum, negative ones included since they turn into huge indexes, gets the
    // last row, None.
    return index < kScreens.size() ? kScreens[index] : kScreens.back();
}
