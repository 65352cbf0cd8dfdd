#include <gtest/gtest.h>

#include <string>

#include "game/shell/screens/ScreenId.h"
#include "tests/game/modes/KeyPresses.h"
#include "tests/game/modes/cosplay/CosplayWorld.h"

// A whole cosplay, from home through the list, a target and its match to the result and home,
// with the keys alone.
namespace {

using cosplay_tests::CosplayWorld;
using namespace key_presses;
using ITEM_TYPE = Configs::ITEM_TYPE;

// The tab of the category by the arrows along the bar, then the item of that number by Tab and
// Enter; false when the keys cannot reach either.
bool WearByKeys(CosplayWorld& game, ITEM_TYPE type, int code) {
    const std::string tab(EnumName(type));
    if (!TabTo(game, tab) && !ArrowTo(game, Key::Right, tab) && !ArrowTo(game, Key::Left, tab)) {
        return false;
    }
    Press(game, Key::Return);
    game.Advance(0.5);
    std::string item;
    for (const auto& ref : game.Session()->ListButtonItems()) {
        ItemBtn* button = ref.Get();
        if (button && button->Object().ActiveSelf() && button->GetItemType() == type &&
            button->GetItemIndex() == code) {
            item = button->Object().Name();
        }
    }
    if (item.empty()) return false;
    // By Tab when it is in view, else into the grid's top row by Tab, then down one column after
    // another by the arrows, out of view too.
    const std::string prefix = item.substr(0, item.size() - 2);
    auto inGrid = [&] { return Focused(game).starts_with(prefix); };
    TabTo(game, item);
    for (int column = 0; column < 8 && Focused(game) != item; ++column) {
        std::string first;
        for (engine::GameObject* o : game.Find<KeyFocus>()->Scope()) {
            if (first.empty() && o->Name().starts_with(prefix)) first = o->Name();
        }
        if (first.empty() || !TabTo(game, first)) return false;
        for (int i = 0; i < column && inGrid(); ++i) Press(game, Key::Right);
        for (int row = 0; row < 40 && inGrid() && Focused(game) != item; ++row) {
            Press(game, Key::Down);
        }
    }
    if (Focused(game) != item) return false;
    Press(game, Key::Return);
    game.Advance(0.5);
    return true;
}

TEST(KeyboardRound, ACosplayFromHomeToHomeWithoutTheMouse) {
    CosplayWorld game;
    game.Data().SetGem(5);
    game.Advance(1.5);
    ASSERT_TRUE(PressByKeys(game, "OnClickCosplay", 2.5));
    ASSERT_EQ(ScreenRegistry::Front(), ScreenId::CosplayList);
    ASSERT_TRUE(PressByKeys(game, "ItemCosplay0", 2.5));
    ASSERT_TRUE(MainView::IsShowGameplay());
    ASSERT_EQ(game.Panel()->CountItemPick(), 0);
    const ITEM_TYPE types[] = {ITEM_TYPE::EYE, ITEM_TYPE::OUTFIT, ITEM_TYPE::HEADDRESS};
    for (ITEM_TYPE type : types) ASSERT_TRUE(WearByKeys(game, type, 5)) << EnumName(type);
    EXPECT_EQ(game.Panel()->CountItemPick(), 3);

    ASSERT_TRUE(PressByKeys(game, "OnClickCheck", 0.3));
    ASSERT_TRUE(PressByKeys(game, "OnClickCheckWinLoseCosplay", 0.3));
    WinLoseCosplayController* result = game.Result();
    ASSERT_TRUE(result->IsShown());
    EXPECT_FALSE(result->IsWin());
    EXPECT_EQ(result->txtPercent->GetText(), "42%");  // 3 of 7
    ASSERT_TRUE(PressByKeys(game, "OnClickNothank", 5));
    EXPECT_FALSE(result->IsShown());
    EXPECT_TRUE(MainView::IsShowHome());
    EXPECT_FLOAT_EQ(game.Data().Gem(), 5 + 42);
    EXPECT_EQ(game.Record(0).prevProgress, 3);
}

}  // namespace
