/*
 * Measures the screen cover against its timetable: MoveIn closes a panel over the screen, runs the
 * caller's callback and opens again while input is blocked, and FadeBg fades the backgrounds
 * alone. TransitionWorld builds the object tree by hand and fills in the Transition's fields. The
 * tests then run whole frames on the unscaled clock, which is why moments are compared within a
 * frame or two and not exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/shell/screens/Transition.h"
#include "game/shell/timing/Kurumi.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestHelpers.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// One step of the virtual clock, about 0.0167 s, used as the unit for tolerances.
constexpr double kFrame = 1.0 / 60.0;

engine::Image* MakeImage(GameObject* parent, const char* name, bool active = true) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().sizeDelta = {1080, 1920};
    // The image is added while its object is still active; hiding the object comes last.
    auto* image = object->AddComponent<engine::Image>();
    object->SetActive(active);
    return image;
}

// The cover on a 1080 x 1920 canvas over a button, with the input blocker.
struct TransitionWorld {
    TransitionWorld() {
        // The canvas comes first because the button and the cover are both created under it.
        canvas = testing_support::MakeCanvas("Canvas");
        button =
            testing_support::MakeButton(&canvas->Object(), "Under", {0, 0}, {300, 300}, &clicks);
        input = &testing_support::Events(world);
        // The blocker is handed to Kurumi here, before any test calls MoveIn, so that the cover
        // has something to show and hide.
        auto* kurumi = world.Create("Kurumi")->AddComponent<Kurumi>();
        block = engine::BlockingPanel::Create("BlockScreen");
        kurumi->SetBlockScreen(block->GetGameObject());

        GameObject* root = GameObject::Create("Transition", &canvas->Object());
        root->Transform().StretchToParent();
        // The backdrop, holder, front and slider all start inactive, so finding them active at
        // time 0 proves that MoveIn switched them on.
        backdrop = MakeImage(root, "Backdrop", false);
        backdrop->color.a = 0;
        slider = GameObject::Create("Slider", root);
        slider->Transform().sizeDelta = {1080, 1920};
        bg1 = MakeImage(slider, "Bg1");
        bg2 = MakeImage(slider, "Bg2");
        GameObject* holderObject = GameObject::Create("DollHolder", slider);
        holder = holderObject->AddComponent<engine::CanvasGroup>();
        holder->alpha = 0;
        holderObject->SetActive(false);
        front = MakeImage(slider, "Front", false);
        slider->SetActive(false);

        transition = root->AddComponent<Transition>();
        transition->_slider = slider;
        // Start, centre and exit. The panel is 1080 wide, so at x = -1700 its near edge is at
        // -1700 + 540 = -1160, well outside the canvas edge at -540; the exit mirrors this on the
        // right.
        transition->_setUpPos = {Vec2{-1700, 0}, Vec2{0, 0}, Vec2{1700, 0}};
        transition->listBg = {bg1, bg2};
        transition->_image = front;
        transition->imgBg = backdrop;
        transition->dollHolder = holder;
        // Lets the new components start up before a test takes its start time.
        world.Frames(3);
    }

    double Now() { return world.Engine().Time().unscaledTime; }
    // Frames until the condition holds (at most 5 s); the time since `start` it first held.
    double When(double start, const std::function<bool()>& condition) {
        // The condition is tested before any frame runs, so one that already holds returns the
        // present time; callers must therefore ask for moments in the order they happen. One that
        // does not come true returns about 5, far from the values expected in the tests.
        while (!condition() && Now() - start < 5) {
            world.Frames(1);
        }
        return Now() - start;
    }
    void RunFor(double seconds) {
        const double end = Now() + seconds;
        // The small margin keeps rounding in the summed frame times from adding a frame. Durations
        // round up to whole frames: 0.32 s is 19.2 frames and so runs 20.
        while (Now() + 1e-6 < end) {
            world.Frames(1);
        }
    }
    // Taps the middle of the canvas, where the button lies under the cover.
    void Tap() { testing_support::TapPixel(world, testing_support::PixelOf(*canvas, {0, 0})); }

    // Declared first, so it exists before the constructor body builds objects in it. The raw
    // pointers below refer to those objects and are valid only while this world lives.
    testing_support::TestWorld world;
    engine::Canvas* canvas = nullptr;
    engine::Button* button = nullptr;
    // The button counts through this member's address, so a TransitionWorld must not be copied or
    // moved once built.
    int clicks = 0;
    engine::EventSystem* input = nullptr;
    engine::BlockingPanel* block = nullptr;
    Transition* transition = nullptr;
    GameObject* slider = nullptr;
    engine::Image* backdrop = nullptr;
    engine::Image* bg1 = nullptr;
    engine::Image* bg2 = nullptr;
    engine::Image* front = nullptr;
    engine::CanvasGroup* holder = nullptr;
};

TEST(TransitionMoveIn, KeepsItsTimetable) {
    TransitionWorld w;
    int calls = 0;
    double calledAt = -1;
    const double start = w.Now();
    // MoveIn returns before the callback runs, so the counter and time captured by reference must
    // outlive the sequence.
    w.transition->MoveIn([&] {
        ++calls;
        calledAt = w.Now() - start;
    });

    // Time 0, at once.
    EXPECT_TRUE(w.block->IsShown());
    EXPECT_TRUE(w.slider->ActiveSelf());
    EXPECT_FLOAT_EQ(w.slider->Transform().localScale.x, 0.75f);
    EXPECT_EQ(w.slider->Transform().anchoredPosition, (Vec2{-1700, 0}));
    EXPECT_FLOAT_EQ(w.bg1->color.a, 0.5f);
    EXPECT_FLOAT_EQ(w.bg2->color.a, 0.5f);
    EXPECT_FLOAT_EQ(w.front->color.a, 0);
    EXPECT_TRUE(w.front->Object().ActiveSelf());
    EXPECT_TRUE(w.holder->Object().ActiveSelf());
    EXPECT_TRUE(w.backdrop->Object().ActiveSelf());

    // Closing: before the change at 0.3 s the panel is centred, opaque and at least its own
    // size; it reaches its full scale at 1 s. The front, the couple and the backdrop are
    // opaque after 0.3 s.
    w.RunFor(Transition::kCloseSeconds + 1.5 * kFrame);
    // The extra frame and a half lets the frame that ends the closing move run, yet stops short of
    // the callback.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(w.slider->Transform().anchoredPosition, (Vec2{0, 0}));
    EXPECT_GE(w.slider->Transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(w.bg1->color.a, 1);
    EXPECT_FLOAT_EQ(w.bg2->color.a, 1);
    // Takes off the time already waited, so the two waits add up to 0.32 s, just past the change.
    w.RunFor(0.32 - Transition::kCloseSeconds - 1.5 * kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.3, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(w.backdrop->color.a, 1);
    EXPECT_FLOAT_EQ(w.front->color.a, 1);
    EXPECT_FLOAT_EQ(w.holder->alpha, 1);
    // About 0.82 s: the panel must hold still at the centre, opaque, while it goes on growing.
    w.RunFor(0.5);
    EXPECT_EQ(w.slider->Transform().anchoredPosition, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(w.bg1->color.a, 1);
    // About 1.32 s, past the end of the growth at 1 s and before the opening at 1.8 s, so the
    // scale is at its final value.
    w.RunFor(0.5);
    EXPECT_FLOAT_EQ(w.slider->Transform().localScale.x, 1.25f);

    // Opening: at 1.8 s the panel leaves and the couple and backdrop fade, at 2.0 s the front,
    // the backgrounds 0.3 s after 1.8 s.
    const double leaves =
        w.When(start, [&] { return w.slider->Transform().anchoredPosition.x > 0; });
    // The position exceeds zero only after the move has begun, so it is noticed a little late; 2.5
    // frames allow about 0.04 s.
    EXPECT_NEAR(leaves, 1.8, 2.5 * kFrame);
    EXPECT_FLOAT_EQ(w.front->color.a, 1);
    // Tells the order of the opening apart: the backdrop is already fading while the front and the
    // backgrounds are still opaque.
    EXPECT_LT(w.backdrop->color.a, 1);
    EXPECT_FLOAT_EQ(w.bg1->color.a, 1);
    const double frontFades = w.When(start, [&] { return w.front->color.a < 1; });
    EXPECT_NEAR(frontFades, 2.0, 2.5 * kFrame);
    EXPECT_FLOAT_EQ(w.holder->alpha, 0);
    const double bgFades = w.When(start, [&] { return w.bg1->color.a < 1; });
    // 1.8 s plus the backgrounds' delay of 0.3 s.
    EXPECT_NEAR(bgFades, 2.1, 2.5 * kFrame);

    const double ends = w.When(start, [&] { return !w.block->IsShown(); });
    EXPECT_NEAR(ends, 2.3, 1.5 * kFrame);
    EXPECT_FALSE(w.slider->ActiveSelf());
    EXPECT_FALSE(w.front->Object().ActiveSelf());
    EXPECT_FALSE(w.holder->Object().ActiveSelf());
    EXPECT_FALSE(w.backdrop->Object().ActiveSelf());
    // Counted again at the end, so a second call during the opening would show.
    EXPECT_EQ(calls, 1);
}

TEST(TransitionMoveIn, BlocksInputUntilItEnds) {
    TransitionWorld w;
    w.Tap();
    ASSERT_EQ(w.clicks, 1) << "the button is reachable";
    w.transition->MoveIn(nullptr);
    // Taps at 0.1 s, 1.0 s and 2.2 s.
    for (double wait : {0.1, 0.9, 1.2}) {
        // The waits add up to the times above: 0.1, then 0.1 + 0.9 = 1.0, then 1.0 + 1.2 = 2.2,
        // not counting frames a tap itself may take.
        w.RunFor(wait);
        w.Tap();
    }
    EXPECT_EQ(w.clicks, 1) << "taps during the cover are swallowed";
    // Carries the clock to at least 2.4 s, past the end of the cover at 2.3 s.
    w.RunFor(0.2);
    w.Tap();
    EXPECT_EQ(w.clicks, 2);
}

TEST(TransitionMoveIn, WithoutACallbackStillPlaysTheWholeSequence) {
    TransitionWorld w;
    const double start = w.Now();
    w.transition->MoveIn(nullptr);
    EXPECT_NEAR(w.When(start, [&] { return !w.block->IsShown(); }), 2.3, 1.5 * kFrame);
    EXPECT_FALSE(w.slider->ActiveSelf());
}

TEST(TransitionMoveIn, OverlappingCoversReleaseInputWhenTheFirstEnds) {
    TransitionWorld w;
    int second = 0;
    const double start = w.Now();
    w.transition->MoveIn(nullptr);
    w.RunFor(1.0);
    // Starts 1 s into the first cover, so its change is due at 1.0 + 0.3 = 1.3 s and its end at
    // 1.0 + 2.3 = 3.3 s. The blocker is still expected to go at 2.3 s: covers are not counted, and
    // the first to end releases input for both.
    w.transition->MoveIn([&] { ++second; });
    EXPECT_NEAR(w.When(start, [&] { return !w.block->IsShown(); }), 2.3, 1.5 * kFrame);
    EXPECT_EQ(second, 1) << "the second change happened at 1.3 s";
    // From 2.3 s this reaches 3.4 s, just after the second cover's own end.
    w.RunFor(1.1);
    EXPECT_FALSE(w.slider->ActiveSelf()) << "the second cover ends at 3.3 s";
}

TEST(TransitionFadeBg, WaitsItsDelayThenFadesEveryBackground) {
    TransitionWorld w;
    // Fades to alpha 0.2 over 0.4 s after a delay of 300 ms, so it runs from 0.3 s to 0.7 s. The
    // checks fall at about 0.28 s, before it, 0.38 s, during it, and 0.78 s, after it.
    w.transition->FadeBg(0.2f, 0.4f, 300);
    w.RunFor(0.28);
    EXPECT_FLOAT_EQ(w.bg1->color.a, 1);
    w.RunFor(0.1);
    EXPECT_LT(w.bg1->color.a, 1);
    EXPECT_FLOAT_EQ(w.bg1->color.a, w.bg2->color.a);
    w.RunFor(0.4);
    EXPECT_FLOAT_EQ(w.bg1->color.a, 0.2f);
    EXPECT_FLOAT_EQ(w.bg2->color.a, 0.2f);
}

}  // namespace
