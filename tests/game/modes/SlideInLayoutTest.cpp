/*
 * Checks the slide-in of the session's buttons and of home's bars against the layout instead of
 * fixed numbers. The test records where each element lies before any slide, shows the screen, and
 * expects the element outside the canvas after one frame and back at its recorded position once
 * the slide is over. Recording has to come first, since a running slide changes the same anchored
 * position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/data/UserData.h"
#include "game/shell/ui/FxButtons.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using modes_tests::ModesWorld;

// An element together with the anchored position its layout gave it. The object belongs to the
// scene and must outlive the check.
struct Laid {
    engine::GameObject* object;
    engine::Vec2 position;
};

// The element's rectangle lies wholly outside its root canvas's.
bool OutsideTheCanvas(const engine::GameObject& element) {
    const engine::GameObject* root = &element;
    while (root->Parent()) root = root->Parent();
    engine::Vec2 e[4], c[4];
    element.Transform().WorldCorners(e);
    root->Transform().WorldCorners(c);
    // The smallest x or y among the four corners, with the flag choosing the axis. Looking at all
    // four avoids relying on the order of the corners.
    auto lo = [](const engine::Vec2(&p)[4], bool x) {
        float v = x ? p[0].x : p[0].y;
        for (const auto& q : p) v = std::min(v, x ? q.x : q.y);
        return v;
    };
    auto hi = [](const engine::Vec2(&p)[4], bool x) {
        float v = x ? p[0].x : p[0].y;
        for (const auto& q : p) v = std::max(v, x ? q.x : q.y);
        return v;
    };
    // Being apart along one axis is enough, and touching edges count as outside. If the canvas
    // spans x from 0 to 540, an element starting at 540 is outside and one starting at 539 is not.
    return hi(e, true) <= lo(c, true) || lo(e, true) >= hi(c, true) ||
           hi(e, false) <= lo(c, false) || lo(e, false) >= hi(c, false);
}

void ExpectSlideFromOutsideToLaidOut(ModesWorld& game, const std::vector<Laid>& laid,
                                     const std::function<void()>& show, const char* screen) {
    show();
    // Just one frame, so the elements are still at the start of the slide.
    game.Frames(1);
    for (const Laid& l : laid) {
        EXPECT_TRUE(OutsideTheCanvas(*l.object)) << screen << ": " << l.object->Name();
    }
    game.Advance(0.6);
    for (const Laid& l : laid) {
        // Compared exactly, so the slide must finish on the recorded position and not merely near
        // it.
        EXPECT_EQ(l.object->Transform().anchoredPosition, l.position)
            << screen << ": " << l.object->Name() << " ends where the layout put it";
    }
}

TEST(SlideInLayout, EveryButtonStartsOutsideTheScreenAndEndsWhereItsLayoutPutIt) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    UserData::Instance()->SetIsClaimedDailyRewardNormal(true);

    // Before any slide, every element is where its layout put it.
    Home* home = game.GetHome();
    std::vector<Laid> homeBars;
    for (engine::GameObject* bar : {home->topBar.Get(), home->bottomBar.Get(),
                                    home->middleLeftBar.Get(), home->middleRightBar.Get()}) {
        ASSERT_NE(bar, nullptr);
        homeBars.push_back({bar, bar->Transform().anchoredPosition});
    }
    FxButtons* fx = game.Session()->fxButtons.Get();
    ASSERT_NE(fx, nullptr);
    // A layout that puts the redo button and the battle button elsewhere.
    fx->btnReset->Transform().anchoredPosition.x = -180;
    // Both moves happen before the positions are recorded. A slide with built-in end points would
    // miss -180 and -200 and fail.
    fx->btnPK->Transform().anchoredPosition.x = -200;
    std::vector<Laid> sessionButtons;
    for (engine::GameObject* button :
         {fx->btnHome.Get(), fx->barDiamond.Get(), fx->btnReset.Get(), fx->btnMix.Get(),
          fx->btnTakePhoto.Get(), fx->btnPK.Get(), fx->btnSwapDoll.Get()}) {
        ASSERT_NE(button, nullptr);
        sessionButtons.push_back({button, button->Transform().anchoredPosition});
    }

    // The session goes first, so that the home slide afterwards is a real return from battle.
    ExpectSlideFromOutsideToLaidOut(
        game, sessionButtons, [&] { game.View()->ShowBattle(); }, "session");
    ExpectSlideFromOutsideToLaidOut(
        game, homeBars, [&] { game.View()->ShowHome(FromToHome::Battle, true); }, "home");
}

}  // namespace
