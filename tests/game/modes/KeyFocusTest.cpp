#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/InputEvent.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/KeyFocus.h"
#include "game/shell/screens/ScreenId.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/game/modes/BattleWorld.h"
#include "tests/game/modes/KeyPresses.h"

// The focus ring driven by key events through whole screens, as the window delivers them.
namespace {

using battle_tests::BattleWorld;
using key_presses::ArrowTo;
using key_presses::Focused;
using key_presses::Key;
using key_presses::Press;
using key_presses::TabTo;
using key_presses::TopPopup;

KeyFocus* Focus(BattleWorld& game) {
    return game.Find<KeyFocus>();
}

struct Step {
    Key key;
    bool shift = false;
};

struct Case {
    const char* where;
    std::function<void(BattleWorld&)> reach;
    std::vector<Step> keys;
    const char* focus;  // the button with the ring after the keys, "" for none
    ScreenId front;
    const char* popup;  // the topmost popup then, "" for none
};

TEST(KeyFocus, KeysMoveTheRingAndPressThroughWholeScreens) {
    auto home = [](BattleWorld&) {};
    auto dressUp = [](BattleWorld& game) { ASSERT_TRUE(game.EnterDressUp()); };
    const Case cases[] = {
        // Reading order: the top bar from the left, the side buttons row by row, the modes.
        {"home", home, {{Key::Tab}}, "OnClickBtnProfile", ScreenId::Home, ""},
        {"home", home, {{Key::Tab}, {Key::Tab}}, "OnClickBtnFreeDiamond", ScreenId::Home, ""},
        {"home",
         home,
         {{Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}},
         "OnClickDailyReward",
         ScreenId::Home,
         ""},
        {"home", home, {{Key::Tab, true}}, "OnClickCosplay", ScreenId::Home, ""},
        {"home", home, {{Key::Tab, true}, {Key::Tab}}, "OnClickBtnProfile", ScreenId::Home, ""},
        {"home", home, {{Key::Tab}, {Key::Down}}, "OnClickDailyReward", ScreenId::Home, ""},
        {"home",
         home,
         {{Key::Tab}, {Key::Right}, {Key::Right}},
         "OnClickBtnSetting",
         ScreenId::Home,
         ""},
        {"home", home, {{Key::Tab, true}, {Key::Left}}, "OnClickDressUp", ScreenId::Home, ""},
        // At an edge the ring stays.
        {"home", home, {{Key::Tab}, {Key::Up}}, "OnClickBtnProfile", ScreenId::Home, ""},
        {"the dress-up session",
         [&](BattleWorld& game) {
             dressUp(game);
             ASSERT_TRUE(TabTo(game, "OnClickBackHomeDressUp"));
         },
         {{Key::Return}},
         "",
         ScreenId::DressUp,
         "PopupAskQuit"},
        {"home", home, {{Key::Tab, true}, {Key::Left}, {Key::Space}}, "", ScreenId::DressUp, ""},
        // Enter with no ring shown presses nothing.
        {"home", home, {{Key::Return}}, "", ScreenId::Home, ""},
        // In a popup only its own buttons count, the dimmed backdrop not among them.
        {"the quit prompt",
         [](BattleWorld& game) {
             UIManager::Instance()->Open(PopupId::QuitGame);
             game.Advance(1);
         },
         {{Key::Tab}},
         "OnClickClose",
         ScreenId::Home,
         "PopupQuitGame"},
        {"the quit prompt",
         [](BattleWorld& game) {
             UIManager::Instance()->Open(PopupId::QuitGame);
             game.Advance(1);
         },
         {{Key::Tab}, {Key::Tab}, {Key::Tab}},
         "OnClickClose",
         ScreenId::Home,
         "PopupQuitGame"},
        {"the quit prompt",
         [](BattleWorld& game) {
             UIManager::Instance()->Open(PopupId::QuitGame);
             game.Advance(1);
         },
         {{Key::Tab}, {Key::Return}},
         "",
         ScreenId::Home,
         ""},
        // The item grid goes by cell.
        {"the item grid",
         [&](BattleWorld& game) {
             dressUp(game);
             ASSERT_TRUE(TabTo(game, "GirlSkin01"));
         },
         {{Key::Right}},
         "GirlSkin02",
         ScreenId::DressUp,
         ""},
        {"the item grid",
         [&](BattleWorld& game) {
             dressUp(game);
             ASSERT_TRUE(TabTo(game, "GirlSkin01"));
         },
         // The ten skins fill the panel in two rows of five.
         {{Key::Down}},
         "GirlSkin06",
         ScreenId::DressUp,
         ""},
        // The tab bar: Left and Right change tab.
        {"the tab bar",
         [&](BattleWorld& game) {
             dressUp(game);
             ASSERT_TRUE(TabTo(game, "SKIN"));
         },
         {{Key::Right}},
         "EYE",
         ScreenId::DressUp,
         ""},
        // The screen-change cover holds the keys as it holds taps.
        {"the screen-change cover",
         [](BattleWorld& game) {
             ASSERT_TRUE(game.Tap("OnClickDressUp"));
             game.Frames(6);
         },
         {{Key::Tab}},
         "",
         ScreenId::DressUp,
         ""},
    };
    for (const Case& c : cases) {
        std::string trace = c.where;
        for (const Step& s : c.keys) trace += " " + std::to_string(static_cast<int>(s.key));
        SCOPED_TRACE(trace);
        BattleWorld game;
        game.Advance(1);
        c.reach(game);
        if (::testing::Test::HasFatalFailure()) return;
        for (const Step& s : c.keys) Press(game, s.key, s.shift);
        game.Advance(3);
        // A pressed button that went behind a popup or a new screen takes the ring with it.
        EXPECT_EQ(Focused(game), c.focus);
        EXPECT_EQ(InfoOf(ScreenRegistry::Front()).name, InfoOf(c.front).name);
        EXPECT_EQ(TopPopup(), c.popup);
    }
}

TEST(KeyFocus, EnterPressesAsATapWouldWithTheSameSound) {
    BattleWorld game;
    game.Advance(1);
    ASSERT_TRUE(game.EnterDressUp());
    ASSERT_TRUE(TabTo(game, "OnClickBackHomeDressUp"));
    const int clicks = game.Sounds("BUTTON");
    Press(game, Key::Return);
    game.Advance(1);
    EXPECT_EQ(TopPopup(), "PopupAskQuit");
    EXPECT_EQ(game.Sounds("BUTTON"), clicks + 1);
}

TEST(KeyFocus, TheRingSitsOnTheFocusedButtonAndGoesWithAPointerPress) {
    BattleWorld game;
    game.Advance(1);
    ASSERT_TRUE(TabTo(game, "OnClickGallery"));
    engine::GameObject* focused = Focus(game)->Focused();
    ASSERT_NE(focused, nullptr);
    engine::GameObject* ring = nullptr;
    for (const auto& child : focused->Children()) {
        if (child->Name() == KeyFocus::kRingName) ring = child.get();
    }
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveInHierarchy());
    // The ring catches no taps: the button is still the one a tap at its centre reaches.
    EXPECT_EQ(game.run.input->FindTappable("OnClickGallery"), focused);

    game.run.input->PointerDown({5, 480});
    game.Frames(2);
    game.run.input->PointerUp({5, 480});
    game.Frames(2);
    EXPECT_EQ(Focused(game), "");
}

TEST(KeyFocus, PageDownMovesTheGridByAViewAndScrollsItIntoSight) {
    BattleWorld game;
    game.Advance(1);
    ASSERT_TRUE(game.EnterDressUp());
    ASSERT_TRUE(TabTo(game, "SKIN"));
    ASSERT_TRUE(ArrowTo(game, Key::Right, "OUTFIT"));
    ASSERT_TRUE(TabTo(game, "GirlOutfit01"));
    Press(game, Key::PageDown);
    const std::string paged = Focused(game);
    ASSERT_NE(paged, "");
    EXPECT_GT(paged, "GirlOutfit05");  // at least a row further
    // Scrolled into view: a finger could tap it now.
    EXPECT_NE(game.run.input->FindTappable(paged), nullptr);
    EXPECT_EQ(game.run.input->FindTappable("GirlOutfit01"), nullptr);
    Press(game, Key::PageUp);
    EXPECT_EQ(Focused(game), "GirlOutfit01");
    EXPECT_NE(game.run.input->FindTappable("GirlOutfit01"), nullptr);
}

}  // namespace
