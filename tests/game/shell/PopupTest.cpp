#include "game/shell/popups/Popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/progression/ProgressionPopups.h"
#include "game/progression/leaderboard/LeaderboardSetup.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/IPopupLeaderboard.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/PopupAskQuit.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupNewItem.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/popups/UIManagerLayout.h"
#include "game/shell/ui/ButtonAnimation.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

const std::string kButton = "Audio/Sound/BUTTON";

// Stand-ins for the popups of the progression screens, recording what the hub asks of them.
class RecordingPopup : public Popup,
                       public IPopupInit,
                       public IPopupLeaderboard,
                       public IPopupTask {
  public:
    void Init() override { calls.push_back("Init"); }
    void InitListLeaderboard(int numShow) override {
        calls.push_back("InitListLeaderboard " + std::to_string(numShow));
    }
    void CheckDoTask(TaskType taskType) override {
        calls.push_back("CheckDoTask " + std::string(EnumName(taskType)));
    }
    // Kept in order of arrival, each with its argument as text, so a test can compare the whole
    // history at once and notice a call too many.
    std::vector<std::string> calls;
};

engine::ObjectTemplate RecordingTemplate(const std::string& name) {
    return {name, [name](engine::GameObject* parent) {
                PopupLayout layout = PopupLayout::Build(parent, name, name, {800, 800});
                auto* popup = layout.root->AddComponent<RecordingPopup>();
                layout.Wire(*popup);
                layout.AddCloseButton(*popup);
                return layout.root;
            }};
}

struct PopupWorld : shell_tests::ShellWorld {
    // The progression popups open as they do in the game; their templates are stand-ins, or
    // missing.
    explicit PopupWorld(bool withProgressionPopups = true) {
        PopupRegistry& registry = *PopupRegistry::Get();
        if (withProgressionPopups) {
            for (const char* name : {"PopupLeaderboard", "PopupDailyReward", "PopupTask"}) {
                registry.Register(std::string("Popups\\") + name, RecordingTemplate(name));
            }
            LeaderboardSetup::Register(registry);
        }
        // The openings are registered in both forms of the world, so without templates Open()
        // still knows the id and fails only when it looks for the template.
        ProgressionPopups::RegisterOpenings(registry);
        manager = BuildUIManager(canvas->GetGameObject());
    }
    // Gives null both when the popup is not loaded and when the loaded one is not a
    // RecordingPopup.
    RecordingPopup* Recording(const char* name) const {
        return dynamic_cast<RecordingPopup*>(manager->LoadedPopup(name));
    }
    // Returns the popup at the very start of its entrance, before any frame has run, so a caller
    // has to advance about 0.3 s before it takes taps.
    PopupAskQuit* OpenAskQuit() {
        manager->Open(PopupId::AskQuit);
        return manager->GetPopupAskQuit();
    }
    UIManager* manager = nullptr;
};

float MaskAlpha(const Popup& popup) {
    return popup.Mask()->color.a;
}
float PanelScale(const Popup& popup) {
    return popup.Panel()->GetGameObject()->Transform().localScale.x;
}

TEST(UIManagerStart, LoadsTheLeaderboardDailyRewardAndTaskPopupsHidden) {
    PopupWorld w;
    RecordingPopup* leaderboard = w.Recording("PopupLeaderboard");
    ASSERT_NE(leaderboard, nullptr);
    // Loading prepares the list but does not run Init(), which the task popup's history shows to
    // be part of opening.
    EXPECT_EQ(leaderboard->calls, (std::vector<std::string>{"InitListLeaderboard 9"}));
    for (const char* name : {"PopupLeaderboard", "PopupDailyReward", "PopupTask"}) {
        Popup* popup = w.manager->LoadedPopup(name);
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_FALSE(popup->IsVisible()) << name;
        EXPECT_EQ(popup->GetGameObject()->Parent(), w.manager->PopupParent());
    }
    const auto& children = w.manager->PopupParent()->Children();
    // The order of the children is the order of loading, and it matters because the last child is
    // the one drawn on top.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->Name(), "PopupLeaderboard");
    EXPECT_EQ(children[1]->Name(), "PopupDailyReward");
    EXPECT_EQ(children[2]->Name(), "PopupTask");
    EXPECT_EQ(w.manager->LoadedPopup("PopupAskQuit"), nullptr) << "the others load on first use";
}

TEST(UIManagerStart, AMissingTemplateIsLoggedAndOpeningItDoesNothing) {
    PopupWorld w(false);
    EXPECT_TRUE(w.world.Logs().Contains("no popup template is registered at Popups\\PopupTask"));
    w.manager->Open(PopupId::Setting);
    EXPECT_TRUE(w.world.Logs().Contains("Popups\\PopupSetting"));
    EXPECT_EQ(w.manager->LoadedPopup("PopupSetting"), nullptr);
    // With no task popup loaded, the event is dropped with a log line; it is not held for a popup
    // that loads later.
    w.manager->CheckDoTask(TaskType::TAP_DOLL);
    EXPECT_TRUE(w.world.Logs().Contains("task event TAP_DOLL is not counted"));
    EXPECT_FALSE(w.manager->IsShowPopupTask());
}

// A popup the hub has never heard of, entered as data: its open function gets what the caller
// passed, once the popup is shown on top.
TEST(UIManagerOpen, RunsTheRegisteredOpenFunctionWithTheCallersArguments) {
    PopupWorld w;
    std::vector<std::string> seen;
    // The opening function checks both pointers before it uses them, as the argument may be of
    // another type and the popup may fail to build. It reads the siblings after ShowAs, when the
    // popup should already be the last child. The function refers to seen, so seen has to outlive
    // the calls to Open() below.
    PopupRegistry::Get()->Register(
        PopupId::HintBattle,
        {"PopupHintBattle", RecordingTemplate("PopupHintBattle"), [&seen](PopupOpening& opening) {
             const int* index = opening.Args<int>();
             auto* popup = opening.ShowAs<RecordingPopup>();
             if (!popup || !index) return;
             const auto& siblings = popup->Object().Parent()->Children();
             seen.push_back(
                 "hint " + std::to_string(*index) +
                 (siblings.back().get() == popup->GetGameObject() ? " on top" : " below") +
                 (popup->IsVisible() ? " shown" : " hidden"));
         }});
    EXPECT_EQ(w.manager->LoadedPopup(PopupId::HintBattle), nullptr) << "built on first use";
    w.manager->Open(PopupId::HintBattle, 3);
    // The task popup takes the top place in between, so "on top" for hint 5 proves that opening a
    // popup already built raises it again.
    w.manager->Open(PopupId::Task);
    w.manager->Open(PopupId::HintBattle, 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"hint 3 on top shown", "hint 5 on top shown"}));
    EXPECT_EQ(w.manager->LoadedPopup("PopupHintBattle"),
              w.manager->LoadedPopup(PopupId::HintBattle));

    // The function asks for an int and gets a std::string, so it records nothing and seen stays at
    // two entries; the mismatch shows up only in the log.
    w.manager->Open(PopupId::HintBattle, std::string("three"));
    EXPECT_TRUE(
        w.world.Logs().Contains("the popup PopupHintBattle was opened without what it shows"));
    EXPECT_EQ(seen.size(), 2u);
}

TEST(UIManagerOpen, AnIdNobodyRegisteredIsLoggedAndBuildsNothing) {
    PopupWorld w;
    const size_t before = w.manager->PopupParent()->ChildCount();
    w.manager->Open(PopupId::GalleryInfo);
    EXPECT_TRUE(w.world.Logs().Contains("UIManager: no popup is registered as number"));
    EXPECT_EQ(w.manager->PopupParent()->ChildCount(), before);
    EXPECT_EQ(w.manager->LoadedPopup(PopupId::GalleryInfo), nullptr);
}

TEST(UIManagerShow, OpensOnFirstUseWithInitialisationAndDrawsOnTop) {
    PopupWorld w;
    w.manager->Open(PopupId::Task);
    RecordingPopup* task = w.Recording("PopupTask");
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsVisible());
    EXPECT_TRUE(w.manager->IsShowPopupTask());
    EXPECT_EQ(task->calls, (std::vector<std::string>{"Init"}));
    w.manager->CheckDoTask(TaskType::WIN_BATTLE_MODE);
    EXPECT_EQ(task->calls.back(), "CheckDoTask WIN_BATTLE_MODE");

    // Half a second lets the 0.3 s entrance finish, so the checks after the next openings are not
    // confused by one still running.
    w.Advance(0.5);
    w.manager->Open(PopupId::AskQuit);
    EXPECT_EQ(w.manager->PopupParent()->Children().back()->Name(), "PopupAskQuit");

    // Opening a visible popup again runs no entrance: it only comes to the top and is
    // initialised again.
    w.Advance(0.5);
    w.manager->Open(PopupId::Task);
    // An entrance would make IsAllowClick() false and set the mask back to clear, so finding
    // neither right after Open() shows that none was started.
    EXPECT_TRUE(task->IsAllowClick()) << "no second entrance";
    EXPECT_FLOAT_EQ(MaskAlpha(*task), Popup::kDefaultTargetAlpha);
    EXPECT_EQ(w.manager->PopupParent()->Children().back()->Name(), "PopupTask");
    EXPECT_EQ(task->calls.back(), "Init");
}

TEST(PopupAnimation, FadesInOverThreeTenthsAndClosesOverThreeTenths) {
    PopupWorld w;
    PopupAskQuit* popup = w.OpenAskQuit();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsAllowClick()) << "opening";
    // These are the starting values, read before a frame has run. The panel's first scale and the
    // mask's final alpha are both 0.7 but are unrelated.
    EXPECT_FLOAT_EQ(PanelScale(*popup), 0.7f);
    EXPECT_FLOAT_EQ(MaskAlpha(*popup), 0.0f);
    // This is half of the 0.3 s fade. The wide bounds only require the mask to be on its way, so
    // they do not pin down the exact curve.
    w.Advance(0.15);
    EXPECT_GT(MaskAlpha(*popup), 0.2f);
    EXPECT_LT(MaskAlpha(*popup), 0.6f);
    w.Advance(0.17);
    EXPECT_TRUE(popup->IsAllowClick()) << "open";
    EXPECT_FLOAT_EQ(MaskAlpha(*popup), 0.7f);
    EXPECT_FLOAT_EQ(popup->Panel()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1.0f);

    int closed = 0;
    popup->OnClickHide([&] { ++closed; });
    EXPECT_FALSE(popup->IsAllowClick()) << "closing";
    // 0.28 s falls just short of the 0.3 s close and the further 0.04 s takes it to 0.32, so the
    // two steps bracket its end and the moment the callback runs.
    w.Advance(0.28);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(closed, 0);
    w.Advance(0.04);
    EXPECT_FALSE(popup->IsVisible());
    // The flag goes back to true once the popup is hidden, so false means that an animation is
    // running, not that the popup is closed.
    EXPECT_TRUE(popup->IsAllowClick());
    EXPECT_EQ(closed, 1);
}

TEST(PopupAnimation, ButtonsAreNotTappableWhileThePopupAnimates) {
    PopupWorld w;
    PopupAskQuit* popup = w.OpenAskQuit();
    w.Frames(1);
    // A tap then would be dropped: the buttons are not offered to a finger or a script.
    EXPECT_FALSE(w.Tap("OnClickClose")) << "a tap while it opens";
    EXPECT_FALSE(w.Tap("OnClickYes"));
    EXPECT_FALSE(w.Tap("Mask"));
    w.Advance(0.5);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(popup->IsAllowClick());

    ASSERT_TRUE(w.Tap("OnClickClose"));
    EXPECT_EQ(w.Plays(kButton), 1u) << "the close buttons play the button sound";
    w.Advance(0.2);
    EXPECT_FALSE(w.Tap("OnClickClose")) << "a second tap while it closes";
    // This is 0.32 s after the first tap. Had the second tap restarted the close, the popup would
    // still be visible until about 0.5 s.
    w.Advance(0.12);
    EXPECT_FALSE(popup->IsVisible()) << "it closed when the first close ended";
    w.Advance(1);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(popup->IsAllowClick());
}

TEST(PopupAnimation, TappingTheMaskClosesWithTheButtonSound) {
    PopupWorld w;
    PopupAskQuit* popup = w.OpenAskQuit();
    w.Advance(0.4);
    // Drops any sounds from the opening, so the count below belongs to this tap alone.
    w.audio->Clear();
    ASSERT_TRUE(w.Tap("Mask"));
    EXPECT_EQ(w.Plays(kButton), 1u);
    EXPECT_FALSE(popup->IsAllowClick());
    w.Advance(0.35);
    EXPECT_FALSE(popup->IsVisible());
}

TEST(PopupAnimation, RunsWhileTheTimeScaleIsZero) {
    PopupWorld w;
    // The scale is set to 0 before the popup opens, so both the entrance and the close have to run
    // on unscaled time from their first frame.
    w.world.Engine().SetTimeScale(0);
    PopupAskQuit* popup = w.OpenAskQuit();
    w.Advance(0.35);
    EXPECT_TRUE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(MaskAlpha(*popup), 0.7f);
    // The close callback is optional: null is accepted and the popup still hides.
    popup->OnHide(nullptr);
    w.Advance(0.35);
    EXPECT_FALSE(popup->IsVisible());
}

TEST(PopupAnimation, ShowFadeOutAndTheImmediateForms) {
    PopupWorld w;
    PopupAskQuit* popup = w.OpenAskQuit();
    w.Advance(0.4);

    // OnShow is the other entrance: it replays on a popup that is already visible, with the panel
    // opaque from the start and growing from nothing instead of fading in from 0.7.
    popup->OnShow();
    EXPECT_FALSE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(popup->Panel()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(PanelScale(*popup), 0.0f);
    w.Advance(0.2);
    EXPECT_GT(PanelScale(*popup), 0.9f) << "out back overshoots on its way";
    w.Advance(0.22);
    EXPECT_TRUE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1.0f);

    int faded = 0;
    popup->OnFadeOut([&] { ++faded; });
    w.Advance(0.32);
    EXPECT_EQ(faded, 1);
    EXPECT_FALSE(popup->IsVisible());
    // A fade-out leaves the panel at half size and fully clear, so whatever shows the popup next
    // has to set both again.
    EXPECT_FLOAT_EQ(PanelScale(*popup), 0.5f);
    EXPECT_FLOAT_EQ(popup->Panel()->alpha, 0.0f);

    // The object is made active first and given time for any entrance to end, so NormalShow is
    // checked on a popup at rest.
    popup->GetGameObject()->SetActive(true);
    w.Advance(0.4);
    // NormalShow puts the panel at full size and accepts taps at once; the mask alone still fades,
    // from 0 to 0.7 in about 0.3 s.
    popup->NormalShow();
    EXPECT_TRUE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1.0f);
    EXPECT_FLOAT_EQ(MaskAlpha(*popup), 0.0f);
    w.Advance(0.32);
    EXPECT_FLOAT_EQ(MaskAlpha(*popup), 0.7f);
    popup->NormalHide();
    EXPECT_FALSE(popup->IsVisible());
}

TEST(PopupWiring, EveryButtonButTheMaskGetsThePressAnimation) {
    PopupWorld w;
    PopupAskQuit* popup = w.OpenAskQuit();
    std::vector<engine::Button*> buttons;
    popup->GetGameObject()->GetComponentsInChildren(buttons, true);
    ASSERT_EQ(buttons.size(), 3u) << "mask, no and yes";
    for (engine::Button* b : buttons) {
        const bool isMask = b->GetGameObject()->Name() == "Mask";
        EXPECT_EQ(b->GetGameObject()->GetComponent<ButtonAnimation>() != nullptr, !isMask)
            << b->GetGameObject()->Name();
    }
}

TEST(PopupWiring, TheClaimGiftPopupClosesByItsMaskOnlyWhenTheMaskHasAButton) {
    shell_tests::ShellWorld w;
    auto build = [&](bool maskButton) {
        PopupLayout layout =
            PopupLayout::Build(w.canvas->GetGameObject(), "PopupClaimGift", "Gift", {600, 600});
        if (maskButton) {
            // InitPopup must replace this action with the popup's own close. Nothing here taps the
            // mask, so it is the count of 1 at the end that shows the replacement: adding the
            // close beside this action would give 2.
            layout.mask->GetGameObject()->AddComponent<engine::Button>()->onClick.Add(
                [] { ADD_FAILURE() << "the mask's own action was kept"; });
        }
        auto* popup = layout.root->AddComponent<RecordingPopup>();
        layout.Wire(*popup);
        popup->InitPopup(w.canvas->GetGameObject());
        return popup;
    };
    RecordingPopup* without = build(false);
    EXPECT_EQ(without->Mask()->GetGameObject()->GetComponent<engine::Button>(), nullptr);
    RecordingPopup* with = build(true);
    auto* maskButton = with->Mask()->GetGameObject()->GetComponent<engine::Button>();
    ASSERT_NE(maskButton, nullptr);
    EXPECT_EQ(maskButton->onClick.Count(), 1u) << "its actions were replaced by the close";
}

TEST(ButtonPress, ShrinksWhilePressedAndGrowsBackOnRelease) {
    shell_tests::ShellWorld w;
    engine::Button* button =
        testing_support::MakeButton(w.canvas->GetGameObject(), "OnClickPlay", {0, 0}, {200, 100});
    button->GetGameObject()->AddComponent<ButtonAnimation>();
    // Adding the animation switches off the button's own transition, which leaves the press look
    // to the scale tween.
    EXPECT_EQ(button->transition, engine::Button::Transition::None);
    engine::RectTransform& rt = button->GetGameObject()->Transform();

    w.input->PointerDown(testing_support::PixelOf(*w.canvas, {0, 0}));
    w.Frames(1);
    // The shrink is read once on its way and once after 0.22 s in all, by which time it has
    // reached the pressed scale; the release below is given the same time to grow back.
    w.Advance(0.1);
    EXPECT_LT(rt.localScale.x, 1.0f);
    EXPECT_GT(rt.localScale.x, 0.85f);
    w.Advance(0.12);
    EXPECT_FLOAT_EQ(rt.localScale.x, ButtonAnimation::kPressedScale);
    w.input->PointerUp(testing_support::PixelOf(*w.canvas, {0, 0}));
    w.Frames(1);
    w.Advance(0.22);
    EXPECT_FLOAT_EQ(rt.localScale.x, 1.0f);

    // Hidden mid-press: the tween stops and the button comes back at full size.
    w.input->PointerDown(testing_support::PixelOf(*w.canvas, {0, 0}));
    // Four frames are too few to finish the shrink, so the button is hidden at a size between
    // pressed and full.
    w.Frames(4);
    button->GetGameObject()->SetActive(false);
    const float frozen = rt.localScale.x;
    w.Advance(0.3);
    EXPECT_FLOAT_EQ(rt.localScale.x, frozen);
    // The pointer is still down at this point and no frame runs before the check, so it is the
    // activation itself that restores the size.
    button->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(rt.localScale.x, 1.0f);
}

TEST(Toasts, ASecondToastWithinSixTenthsOfASecondIsDropped) {
    struct Case {
        double gap;
        size_t shown;
    };
    for (const Case c : {Case{0.3, 1}, Case{0.7, 2}}) {
        // A new world for each gap keeps the toasts and the time of the last one from carrying
        // over into the next case.
        PopupWorld w;
        w.manager->ShowToast("Not enough diamond");
        // A toast lasts 2 s, so after 0.7 s the first is still up and both are found, in the order
        // they were shown; after 0.3 s the second call is inside the 0.6 s window and adds
        // nothing.
        w.Advance(c.gap);
        w.manager->ShowToast("Unlock at Daily Reward");
        std::vector<Toast*> toasts;
        w.manager->GetGameObject()->GetComponentsInChildren(toasts);
        ASSERT_EQ(toasts.size(), c.shown) << "gap " << c.gap;
        EXPECT_EQ(toasts[0]->GetText()->GetText(), "Not enough diamond");
        if (c.shown == 2) {
            EXPECT_EQ(toasts[1]->GetText()->GetText(), "Unlock at Daily Reward");
        }
    }
}

TEST(Toasts, PopsRisesFadesAndGoesAwayOnUnscaledTime) {
    PopupWorld w;
    w.world.Engine().SetTimeScale(0);
    w.manager->ShowToast("Photo saved to local album!");
    std::vector<Toast*> toasts;
    w.manager->GetGameObject()->GetComponentsInChildren(toasts);
    ASSERT_EQ(toasts.size(), 1u);
    Toast* toast = toasts[0];
    engine::RectTransform& rt = toast->GetGameObject()->Transform();
    EXPECT_EQ(toast->GetGameObject()->Parent(), w.manager->GetGameObject());
    EXPECT_FLOAT_EQ(toast->Duration(), 2.0f);
    EXPECT_GT(rt.sizeDelta.x, toast->GetText()->PreferredWidth()) << "the box fits the text";

    // The steps add up to 0.25, 1.0, 1.25, 1.55, 1.95 and 2.05 s, one on each side of the moments
    // that matter: the pop at its largest, the start, middle and end of the fade, and the end of
    // the rise. Changing one step shifts all the checks after it.
    w.Advance(0.25);
    EXPECT_NEAR(rt.localScale.x, 1.3f, 0.01f);
    w.Advance(0.75);
    EXPECT_FLOAT_EQ(toast->Group()->alpha, 1.0f) << "the fade starts after 1 s";
    EXPECT_GT(rt.anchoredPosition.y, 200.0f) << "out sine: most of the rise is done";
    // An out-quad fade has (1 - t) squared left, so half way through it the alpha is 0.5 * 0.5 =
    // 0.25.
    w.Advance(0.25);
    EXPECT_NEAR(toast->Group()->alpha, 0.25f, 0.05f) << "half way through an out-quad fade";
    w.Advance(0.3);
    EXPECT_FLOAT_EQ(toast->Group()->alpha, 0.0f);
    w.Advance(0.4);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NEAR(rt.anchoredPosition.y, 300.0f, 1.0f);
    w.Advance(0.1);
    // The pointer collected earlier refers to a toast that is now destroyed, so the list is
    // emptied and gathered again; toast and rt must not be used from here on.
    toasts.clear();
    w.manager->GetGameObject()->GetComponentsInChildren(toasts);
    EXPECT_TRUE(toasts.empty()) << "destroyed when the rise ends at 2 s";
}

TEST(RatingPopup, OpensOnlyWhenTheRemoteSwitchAllowsAndTheRatingIsNotDone) {
    PopupWorld w;
    testing_support::RecordingRenderer renderer;
    w.world.Engine().AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, renderer));
    PopupRegistry::Get()->Register("Popups\\PopupRating", RecordingTemplate("PopupRating"));
    engine::CaptureLogSink& logs = w.world.Logs();
    // A successful opening sets this counter back to 0, so it starts at 4 to make the reset
    // visible.
    w.Data().SetTimePlayShowRate(4);

    logs.Clear();
    w.manager->Open(PopupId::Rating);
    EXPECT_EQ(logs.Count("UIManager-ShowPopupRating-Start"), 1u);
    EXPECT_EQ(logs.Count("UIManager-ShowPopupRating-Init"), 1u);
    EXPECT_EQ(logs.Count("UIManager-ShowPopupRating-ShowPopup"), 1u);
    Popup* rating = w.manager->LoadedPopup("PopupRating");
    ASSERT_NE(rating, nullptr);
    EXPECT_TRUE(rating->IsVisible());
    EXPECT_EQ(w.Data().TimePlayShowRate(), 0);

    logs.Clear();
    // The counter is 0 by now and the popup is shown all the same, so Open() does not wait for a
    // number of plays; a caller that wants that has to check it first.
    w.manager->Open(PopupId::Rating);
    EXPECT_EQ(logs.Count("UIManager-ShowPopupRating-Init"), 0u) << "loaded once";
    EXPECT_EQ(logs.Count("UIManager-ShowPopupRating-ShowPopup"), 1u);

    struct Case {
        int remote;
        bool done;
    };
    // Each case closes one of the two gates and leaves the other open: the remote switch is off
    // with the rating not done, then on with the rating done.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        rating->NormalHide();
        GameContext::Current()->Prefs().SetInt("rating_popup", c.remote);
        w.Data().SetIsDoneRating(c.done);
        // The value is 3 rather than 0 so that a refused opening which still reset the counter
        // would be noticed.
        w.Data().SetTimePlayShowRate(3);
        logs.Clear();
        w.manager->Open(PopupId::Rating);
        EXPECT_EQ(logs.Count("UIManager-ShowPopupRating-Start"), 1u);
        EXPECT_EQ(logs.Count("UIManager-ShowPopupRating-ShowPopup"), 0u);
        EXPECT_FALSE(rating->IsVisible());
        EXPECT_EQ(w.Data().TimePlayShowRate(), 3);
    }
}

TEST(QuitPopup, YesClosesAndGoesHomeBehindTheCover) {
    PopupWorld w;
    ShellLinks* links = ShellLinks::Get();
    std::vector<std::string> steps;
    // Holds the callback that the screen transition would run once its cover is in place, so the
    // test decides when that happens.
    std::function<void()> pendingCover;
    links->sessionMode = [] { return Configs::GAME_MODE::COSPLAY; };
    links->moveIn = [&](std::function<void()> done) {
        steps.push_back("cover");
        pendingCover = std::move(done);
    };
    links->showHomeFromDressUp = [&] { steps.push_back("home"); };

    PopupAskQuit* popup = w.OpenAskQuit();
    EXPECT_FALSE(w.Tap("OnClickYes")) << "not tappable while it opens";
    EXPECT_TRUE(steps.empty());
    w.Advance(0.4);
    w.audio->Clear();
    ASSERT_TRUE(w.Tap("OnClickYes"));
    EXPECT_EQ(w.Plays(kButton), 1u);
    EXPECT_FALSE(popup->IsAllowClick()) << "closing";
    // The event and the request for the cover both come from the tap itself, without waiting for
    // the popup to finish closing.
    EXPECT_EQ(w.events->analytics, (std::vector<std::string>{"ev_cosplay_btn_home"}));
    EXPECT_EQ(steps, (std::vector<std::string>{"cover"}));
    EXPECT_FALSE(w.Tap("OnClickYes")) << "not tappable while it closes";
    EXPECT_EQ(steps.size(), 1u);
    // Home is shown only from this callback, so the change of screen stays hidden behind the
    // cover.
    pendingCover();
    EXPECT_EQ(steps, (std::vector<std::string>{"cover", "home"}));
    w.Advance(0.4);
    EXPECT_FALSE(popup->IsVisible());
}

TEST(QuitPopup, OtherModesSendNoEventAndNoIsTheBaseClose) {
    PopupWorld w;
    ShellLinks* links = ShellLinks::Get();
    int homes = 0;
    links->sessionMode = [] { return Configs::GAME_MODE::BATTLE; };
    // No moveIn is set in this test, which makes the Yes tap below take the path without a cover.
    links->showHomeFromDressUp = [&] { ++homes; };
    PopupAskQuit* popup = w.OpenAskQuit();
    w.Advance(0.4);
    ASSERT_TRUE(w.Tap("OnClickClose"));
    w.Advance(0.4);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(homes, 0);

    w.manager->Open(PopupId::AskQuit);
    w.Advance(0.4);
    ASSERT_TRUE(w.Tap("OnClickYes"));
    EXPECT_TRUE(w.events->analytics.empty());
    EXPECT_EQ(homes, 1) << "without a cover installed home is shown at once";
    EXPECT_TRUE(w.world.Logs().Contains("no screen transition is installed"));
}

TEST(NewItemPopup, ShowsTheItemAtNativeSizeAndRunsTheCloseCallbackOnce) {
    PopupWorld w;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "GirlOutfit05";
    sprite->rect = {0, 0, 320, 280};
    // The sprite travels as the opening's argument, so its type, a shared_ptr to Sprite, has to be
    // the one the opening function asks for.
    w.manager->Open(PopupId::NewItem, sprite);
    PopupNewItem* popup = w.manager->GetPopupNewItem();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->imgItem->sprite, sprite);
    EXPECT_EQ(popup->imgItem->GetGameObject()->Transform().sizeDelta, (engine::Vec2{320, 280}));

    int calls = 0;
    popup->SetCallbackClose([&] { ++calls; });
    // Setting null does not clear a callback already stored: the first one still runs on the close
    // below.
    popup->SetCallbackClose(nullptr);
    EXPECT_FALSE(w.Tap("OnClickClose")) << "not tappable while it opens";
    EXPECT_EQ(calls, 0);
    w.Advance(0.4);
    ASSERT_TRUE(w.Tap("OnClickClose"));
    // The callback runs on the tap, not at the end of the closing animation, so the popup is still
    // visible when it is called.
    EXPECT_EQ(calls, 1);
    w.Advance(0.4);
    EXPECT_FALSE(popup->IsVisible());

    // The callback was used up by the first close. A caller that wants one for the next showing
    // has to set it again, even though the same popup object is reused.
    w.manager->Open(PopupId::NewItem, sprite);
    w.Advance(0.4);
    ASSERT_TRUE(w.Tap("Mask"));
    EXPECT_EQ(calls, 1) << "the callback was forgotten";
}

}  // namespace
