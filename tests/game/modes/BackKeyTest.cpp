/*
 * Sends key presses into a running BattleWorld and checks what is in front once the step has
 * played out. The first test walks a table of starting points, each reached in a new world so that
 * no screen or popup carries over. The others cover the close sound, quitting through the prompt,
 * a press during a popup's entrance, and the fullscreen keys, whose result is read from both the
 * display and the user data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/InputEvent.h"
#include "game/data/UserData.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/ScreenId.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/game/modes/BattleWorld.h"
#include "tests/game/modes/KeyPresses.h"

// Esc through whole screens, as the window delivers it: one step back per press.
namespace {

using battle_tests::BattleWorld;
using Key = engine::InputEvent::Key;
using key_presses::TopPopup;

// Only queues a key-down, with no key-up after it; the caller must run frames before the effect
// can be seen.
void Press(BattleWorld& game, Key key, bool alt = false) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::KeyDown;
    e.key = key;
    e.alt = alt;
    game.run.input->Enqueue(e);
}

struct Case {
    const char* where;
    std::function<void(BattleWorld&)> reach;
    ScreenId front;     // in front after the key (and the frames it sets going)
    const char* popup;  // the topmost popup then, "" for none
    double settle;      // seconds to let the step finish
};

TEST(BackKey, EscTakesOneStepBackFromEveryScreen) {
    const Case cases[] = {
        {"home", [](BattleWorld&) {}, ScreenId::Home, "PopupQuitGame", 1},
        {"the quit prompt",
         [](BattleWorld& game) {
             UIManager::Instance()->Open(PopupId::QuitGame);
             game.Advance(1);
         },
         ScreenId::Home, "", 1},
        {"the dress-up session", [](BattleWorld& game) { ASSERT_TRUE(game.EnterDressUp()); },
         ScreenId::DressUp, "PopupAskQuit", 1},
        // The popup closes and the session stays: not a second step home.
        {"the session's go-home question",
         [](BattleWorld& game) {
             ASSERT_TRUE(game.EnterDressUp());
             ASSERT_TRUE(game.Tap("OnClickBackHomeDressUp"));
             game.Advance(1);
         },
         ScreenId::DressUp, "", 1},
        {"the battle confirmation",
         [](BattleWorld& game) {
             game.EnterSession(0);
             game.Session()->OnClickBtnPK();
             game.Advance(1);
         },
         ScreenId::DressUp, "", 1},
        {"the battle result",
         [](BattleWorld& game) {
             game.EnterSession(0);
             // As the scoring hands over.
             ScreenRegistry::Show(ScreenId::BattleResult,
                                  {.over = true, .then = [&game] {
                                       // The callback holds game by reference, which stays valid
                                       // because the world belongs to the loop body and outlives
                                       // the waiting that follows.
                                       game.Result()->Init(false, game.Session()->coupleDoll.Get(),
                                                           150);
                                   }});
             game.Advance(1);
         },
         ScreenId::Home, "", 6},
        // The screen-change cover holds input: the key does nothing, as a tap would.
        {"the screen-change cover",
         [](BattleWorld& game) {
             ASSERT_TRUE(game.Tap("OnClickDressUp"));
             // Stops 0.2 seconds into the change, while the cover is up. A key that got through
             // would leave a quit question on top, so the empty popup name shows it was ignored.
             game.Advance(0.2);
         },
         ScreenId::DressUp, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        BattleWorld game;
        game.Advance(1);
        c.reach(game);
        // A failed ASSERT inside reach leaves only that lambda, so it has to be picked up here;
        // otherwise the key would be pressed on the wrong screen.
        if (::testing::Test::HasFatalFailure()) return;
        Press(game, Key::Escape);
        game.Advance(c.settle);
        EXPECT_EQ(InfoOf(ScreenRegistry::Front()).name, InfoOf(c.front).name);
        EXPECT_EQ(TopPopup(), c.popup);
        // Even at home one press only brings up the prompt; ending the run takes a Yes.
        EXPECT_FALSE(game.run.Engine().QuitRequested());
    }
}

TEST(BackKey, ThePopupClosesAsItsCloseButtonWouldWithTheSameSound) {
    BattleWorld game;
    game.Advance(1);
    ASSERT_TRUE(game.EnterDressUp());
    ASSERT_TRUE(game.Tap("OnClickBackHomeDressUp"));
    game.Advance(1);
    // Taps on the way here may have sounded too, so only the difference is checked.
    const int clicks = game.Sounds("BUTTON");
    Press(game, Key::Escape);
    game.Advance(1);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(game.Sounds("BUTTON"), clicks + 1);
}

TEST(BackKey, YesOnTheQuitPromptEndsTheRun) {
    BattleWorld game;
    game.Advance(1);
    Press(game, Key::Escape);
    game.Advance(1);
    ASSERT_EQ(TopPopup(), "PopupQuitGame");
    ASSERT_TRUE(game.Tap("OnClickYes"));
    game.Frames(2);
    EXPECT_TRUE(game.run.Engine().QuitRequested());
}

TEST(BackKey, EscDuringAPopupsEntranceDoesNothing) {
    BattleWorld game;
    game.Advance(1);
    Press(game, Key::Escape);
    game.Frames(3);  // the quit prompt is opening
    // Had this press counted, it would have closed the prompt and left no popup on top.
    Press(game, Key::Escape);
    game.Advance(1);
    EXPECT_EQ(TopPopup(), "PopupQuitGame");
}

TEST(BackKey, F11AndAltEnterSwitchFullscreenAndTheChoiceIsKept) {
    BattleWorld game;
    game.Advance(1);
    Press(game, Key::F11);
    game.Frames(2);
    EXPECT_TRUE(game.run.platform.display->fullscreen);
    EXPECT_TRUE(UserData::Instance()->IsFullscreen());
    Press(game, Key::Return, true);
    game.Frames(2);
    EXPECT_FALSE(game.run.platform.display->fullscreen);
    EXPECT_FALSE(UserData::Instance()->IsFullscreen());
    Press(game, Key::Return);  // Enter alone is no shortcut
    game.Frames(2);
    // The list keeps the switches in order, so exactly two entries show that plain Enter caused
    // none, not even a pair that cancelled out.
    EXPECT_EQ(game.run.platform.display->changes, (std::vector<bool>{true, false}));
}

}  // namespace
