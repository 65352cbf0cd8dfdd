/*
 * Drives the small widgets of the shell in headless worlds: setting switches, the slide-in of the
 * dress-up buttons, pooled objects that recycle themselves, a spinning decoration and the input
 * blocker. Each test makes its own world, builds the widget, acts on it by a tap, a direct call or
 * a spawn, then steps the time and reads transforms, settings or counters. Animation checks are
 * placed shortly before and shortly after the moment something should finish, so they bound a
 * duration without reading it from the widget.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectPool.h"
#include "engine/ui/BlockingPanel.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/timing/Kurumi.h"
#include "game/shell/timing/KurumiLayout.h"
#include "game/shell/ui/AutoRecycle.h"
#include "game/shell/ui/FxButtons.h"
#include "game/shell/ui/Rotate.h"
#include "game/shell/ui/SwitchButton.h"
#include "game/shell/ui/SwitchButtonLayout.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

// The knob's place along its track, in the same units as the ends the tests compute: the positive
// end means on, the negative end off.
float KnobX(const SwitchButton& s) {
    return s.switchBtn->Transform().anchoredPosition.x;
}

TEST(SwitchWidget, InitShowsTheStoredSettingOnEitherEnd) {
    shell_tests::ShellWorld w;
    // Stored before the switch is built, because the widget takes its first look from the setting.
    // Sound is left alone and stays on, so the two switches cover both ends.
    w.Data().SetIsMusic(false);
    SwitchButton* music = BuildSwitchButton(w.canvas->GetGameObject(), "SwitchMusic",
                                            SwitchButton::Switch_type::music, {0, 200});
    SwitchButton* sound = BuildSwitchButton(w.canvas->GetGameObject(), "SwitchSound",
                                            SwitchButton::Switch_type::sound, {0, -200});
    EXPECT_EQ(SwitchButton::Instance(), sound) << "the last one created";
    // Half the track's width less the margin: a track 120 wide with an offset of 10 would give 50,
    // so the knob rests at -50 or 50.
    const float end = music->switchBG->Transform().Size().x / 2 - music->offset;
    // At zero both ends would coincide and the position checks below would prove nothing.
    ASSERT_GT(end, 0.0f);
    EXPECT_EQ(music->switchState, -1);
    EXPECT_FLOAT_EQ(KnobX(*music), -end);
    EXPECT_TRUE(music->status[0]->ActiveSelf());
    EXPECT_FALSE(music->status[1]->ActiveSelf());
    EXPECT_EQ(sound->switchState, 1);
    EXPECT_FLOAT_EQ(KnobX(*sound), end);
    EXPECT_FALSE(sound->status[0]->ActiveSelf());
    EXPECT_TRUE(sound->status[1]->ActiveSelf());
}

TEST(SwitchWidget, ATapSlidesTheKnobAndWritesOnlyItsOwnSetting) {
    shell_tests::ShellWorld w;
    SwitchButton* sound = BuildSwitchButton(w.canvas->GetGameObject(), "SwitchSound",
                                            SwitchButton::Switch_type::sound, {0, 0});
    // Built before the recording is cleared, so that anything it plays while starting does not
    // count towards the tap.
    SFXManager::Instance();
    // The sound setting starts on, so the knob's first position is the positive end.
    const float end = KnobX(*sound);
    w.audio->Clear();
    ASSERT_TRUE(w.Tap("OnSwitchButtonClicked"));
    EXPECT_EQ(w.Plays("Audio/Sound/BUTTON"), 1u) << "the sound is played before it goes off";
    // The setting, the state and the status objects change with the tap itself; only the knob
    // takes time.
    EXPECT_FALSE(w.Data().IsSound());
    EXPECT_TRUE(w.Data().IsMusic());
    EXPECT_EQ(sound->switchState, -1);
    EXPECT_TRUE(sound->status[0]->ActiveSelf());
    // At 0.1 s the knob must be strictly between the ends, and after 0.12 s more, at 0.22 s, it
    // must have arrived.
    w.Advance(0.1);
    EXPECT_GT(KnobX(*sound), -end);
    EXPECT_LT(KnobX(*sound), end);
    w.Advance(0.12);
    EXPECT_FLOAT_EQ(KnobX(*sound), -end);

    ASSERT_TRUE(w.Tap("OnSwitchButtonClicked"));
    w.Advance(0.25);
    EXPECT_FLOAT_EQ(KnobX(*sound), end);
    EXPECT_TRUE(w.Data().IsSound());
    EXPECT_EQ(sound->switchState, 1);
}

TEST(SwitchWidget, MusicSwitchLeavesTheMusicPlaying) {
    shell_tests::ShellWorld w;
    SFXManager* sfx = SFXManager::Instance();
    SwitchButton* music = BuildSwitchButton(w.canvas->GetGameObject(), "SwitchMusic",
                                            SwitchButton::Switch_type::music, {0, 0});
    music->OnSwitchButtonClicked();
    EXPECT_FALSE(w.Data().IsMusic());
    EXPECT_TRUE(sfx->BgMusic()->IsPlaying()) << "the settings popup stops it, not the widget";
}

TEST(DressUpSlideIn, ButtonsStartOffScreenAndSlideBackToTheirLaidOutPlace) {
    shell_tests::ShellWorld w;
    auto* fx = w.world.Create("FxButtons", w.canvas->GetGameObject())->AddComponent<FxButtons>();
    // The dress-up screen's places and the off-screen starts of its design, on the one axis
    // each element slides along.
    struct Case {
        // A pointer to member lets one table name the fields; fx->*(c.field) then reads or sets
        // that field on the widget.
        engine::Ref<engine::GameObject> FxButtons::*field;
        // Picks the axis that place and start refer to: y when true, x when false.
        bool vertical;
        float place;
        float start;
    };
    const Case cases[] = {
        {&FxButtons::btnHome, true, -120, 300},       {&FxButtons::barDiamond, true, -105, 300},
        {&FxButtons::btnReset, false, -100, 300},     {&FxButtons::btnMix, false, -100, 300},
        {&FxButtons::btnTakePhoto, false, -140, 300}, {&FxButtons::btnPK, false, -140, 300},
        {&FxButtons::btnSwapDoll, false, 140, -300},  {&FxButtons::imgBarProgress, false, 440, 840},
        {&FxButtons::btnCosplay, false, 440, 840},    {&FxButtons::imgDollPreview, false, 25, -300},
    };
    // The other coordinate differs per element, so one copied from a neighbour shows.
    auto laidOut = [](const Case& c, float other) {
        return c.vertical ? engine::Vec2{other, c.place} : engine::Vec2{c.place, other};
    };
    // Raised by 11 before each use, so the ten elements get 11, 22 and so on up to 110. Every
    // later pass resets it to zero and walks the table in the same order to meet the same numbers.
    float other = 0;
    for (const Case& c : cases) {
        engine::GameObject* o = w.world.Create("Element", fx->GetGameObject());
        o->Transform().anchoredPosition = laidOut(c, other += 11);
        fx->*(c.field) = o;
    }
    for (int run = 0; run < 2; ++run) {
        // The start positions are checked with no frame in between, so the call itself has to move
        // the elements off screen.
        fx->RunFxButtons();
        other = 0;
        for (const Case& c : cases) {
            const engine::Vec2 p = (fx->*(c.field))->Transform().anchoredPosition;
            other += 11;
            EXPECT_FLOAT_EQ(c.vertical ? p.y : p.x, c.start);
            EXPECT_FLOAT_EQ(c.vertical ? p.x : p.y, other) << "the other coordinate stays";
        }
        // A second run half-way through starts again and still ends at the laid-out places.
        w.Advance(run == 0 ? 0.4 : 0.55);
    }
    other = 0;
    for (const Case& c : cases) {
        EXPECT_EQ((fx->*(c.field))->Transform().anchoredPosition, laidOut(c, other += 11));
    }
}

TEST(DressUpSlideIn, MissingElementsAreSkipped) {
    shell_tests::ShellWorld w;
    auto* fx = w.world.Create("FxButtons")->AddComponent<FxButtons>();
    engine::GameObject* home = w.world.Create("Home");
    // The -77 differs from the -120 used for this button in the test above, so the end of the
    // slide has to come from the element's own position and not from a constant. Only btnHome is
    // set; the other references stay empty.
    home->Transform().anchoredPosition = {110, -77};
    fx->btnHome = home;
    fx->RunFxButtons();
    w.Advance(0.6);
    EXPECT_FLOAT_EQ(home->Transform().anchoredPosition.y, -77);
}

TEST(SelfRecycling, GoesBackToThePoolEachTimeItIsShown) {
    testing_support::TestWorld world;
    // The name given here is also the key under which FreeCount looks up the returned copies.
    const engine::ObjectTemplate sparkle{"Sparkle", [](engine::GameObject* parent) {
                                             engine::GameObject* o =
                                                 engine::GameObject::Create("Sparkle", parent);
                                             o->AddComponent<AutoRecycle>(0.5f);
                                             return o;
                                         }};
    engine::GameObject* parent = world.Create("Effects");
    engine::GameObject* first = engine::ObjectPool::Get().Spawn(sparkle, parent);
    // With a lifetime of 0.5 s the copy is still shown at 0.4 s and gone at 0.55 s.
    world.Advance(0.4);
    EXPECT_TRUE(first->ActiveInHierarchy());
    world.Advance(0.15);
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(engine::ObjectPool::Get().FreeCount("Sparkle"), 1u);

    engine::GameObject* again = engine::ObjectPool::Get().Spawn(sparkle, parent);
    EXPECT_EQ(again, first) << "the recycled copy comes back";
    // A timer that ran only for the first showing would leave the copy out, and the free count
    // would be 0 here.
    world.Advance(0.55);
    EXPECT_EQ(engine::ObjectPool::Get().FreeCount("Sparkle"), 1u) << "and recycles itself again";
}

TEST(SpinningDecoration, TurnsOneHundredDegreesASecondAboutItsVerticalAxis) {
    testing_support::TestWorld world;
    engine::GameObject* star = world.Create("Star");
    star->Transform().localRotation = 15;
    // A width other than 1 shows that the narrowing multiplies the original scale instead of
    // replacing it.
    star->Transform().localScale = {2, 1, 1};
    auto* rotate = star->AddComponent<Rotate>();
    world.Frames(1);
    world.Advance(0.9);
    // 91.67 degrees is 100 degrees a second for 0.9167 s: the 0.9 s advanced plus about a sixtieth
    // for the single frame before it.
    EXPECT_NEAR(rotate->angle.y, 91.67f, 0.5f);
    EXPECT_FLOAT_EQ(rotate->angle.z, 15.0f);
    EXPECT_FLOAT_EQ(star->Transform().localRotation, 15.0f);
    // Just past a quarter turn the cosine is about -0.029, so the expected width is about -0.058:
    // almost edge-on and already mirrored.
    EXPECT_NEAR(star->Transform().localScale.x, 2 * std::cos(rotate->angle.y * 3.14159265f / 180),
                1e-4f)
        << "seen edge-on it narrows";
    // The spin follows scaled time, so a second of advancing at scale 0 must leave the angle where
    // it was.
    world.Engine().SetTimeScale(0);
    const float held = rotate->angle.y;
    world.Advance(1);
    EXPECT_FLOAT_EQ(rotate->angle.y, held);
}

TEST(InputBlocker, TheBlockScreenSwallowsTapsWhileShown) {
    shell_tests::ShellWorld w;
    int clicks = 0;
    testing_support::MakeButton(w.canvas->GetGameObject(), "OnClickPlay", {0, 0}, {300, 200},
                                &clicks);
    Kurumi* kurumi = BuildKurumi(w.canvas->GetGameObject());
    kurumi->BlockUI(true);
    testing_support::TapPixel(w.world, testing_support::PixelOf(*w.canvas, {0, 0}));
    w.Frames(1);
    EXPECT_EQ(clicks, 0);
    kurumi->BlockUI(false);
    testing_support::TapPixel(w.world, testing_support::PixelOf(*w.canvas, {0, 0}));
    w.Frames(1);
    // The same tap at the same point now counts. One click and not two also shows that the blocked
    // tap was dropped, not held back until the block ended.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
