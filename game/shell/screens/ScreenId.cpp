/*
 * Holds the table of screens and finds a row by using the ScreenId's number as its index. A check
 * at compile time keeps the rows in the order of the enum, which the lookup relies on.
 */
#include "game/shell/screens/ScreenId.h"

#include <array>

namespace {

// In ScreenId order.
// The session's back buttons: the battle and cosplay confirmations' own way out, then home.
constexpr std::array<std::string_view, 3> kSessionBack{
    "OnClickBtnExitPK", "OnClickExitLayoutCosplay", "OnClickBackHomeDressUp"};

// The confirmations' exits come before the home button in kSessionBack, so backing out of a
// confirmation does not leave the session.
constexpr std::array<ScreenInfo, 13> kScreens{{
    {ScreenId::Home, "home screen", ScreenId::Home},
    {ScreenId::DressUp, "dress-up session", ScreenId::DressUp, kSessionBack},
    {ScreenId::BattleChooser, "battle background chooser", ScreenId::Home},
    {ScreenId::CosplayList, "cosplay screen", ScreenId::Home, {"OnClickClose"}},
    {ScreenId::Gallery, "gallery screen", ScreenId::Home, {"OnClickClose"}},
    {ScreenId::Capture, "photo screen", std::nullopt, {"OnClickButtonBack"}},
    {ScreenId::Versus, "versus screen", ScreenId::Versus},
    {ScreenId::BattleScoring, "battle screen", ScreenId::BattleScoring},
    {ScreenId::BattleResult, "battle result screen", ScreenId::BattleResult, {"OnClickNothank"}},
    {ScreenId::CosplayPanel, "cosplay target panel", ScreenId::DressUp, kSessionBack},
    {ScreenId::CosplayResult, "cosplay result screen", ScreenId::CosplayResult, {"OnClickNothank"}},
    {ScreenId::DiamondButtons, "diamond buttons", ScreenId::DressUp, kSessionBack},
    {ScreenId::None, "no screen", ScreenId::None},
}};

constexpr bool InOrder() {
    for (size_t i = 0; i < kScreens.size(); ++i) {
        // Row 3 must hold CosplayList, whose value is 3. An id added before None without its row
        // stops the build.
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
    // A value past the table, or a negative one, which turns into a huge size_t, gets the last
    // row, None.
    return index < kScreens.size() ? kScreens[index] : kScreens.back();
}
