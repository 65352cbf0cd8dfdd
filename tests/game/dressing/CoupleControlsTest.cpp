/*
 * Drives the dressing controls through a world holding a girl and a boy doll, and the touch burst
 * through a plain test world. The button and doll tests add the component to an object, call its
 * click handler directly and then compare recorded events, sound counts, session marks and doll
 * links. The particle test goes through the event system instead, so the press travels the same
 * path as real input. Sound counts and event lists accumulate within a test, so later expectations
 * are running totals unless the test clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderSystem.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/DataCenter.h"
#include "game/dressing/ButtonMix.h"
#include "game/dressing/ButtonReset.h"
#include "game/dressing/ButtonSwapDoll.h"
#include "game/dressing/TouchDollController.h"
#include "game/dressing/TouchManager.h"
#include "game/progression/ProgressionPopups.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/popups/UIManagerLayout.h"
#include "game/shell/screens/SceneCamera.h"
#include "tests/game/dressing/CoupleFixture.h"
#include "tests/support/UiTestHelpers.h"

namespace {

using couple_test::CoupleWorld;
using couple_test::Link;
using couple_test::T;
using Mode = Configs::GAME_MODE;

const std::string kButton = "Audio/Sound/BUTTON";

// One row of the parameterised test. An empty list means the tap must report nothing in that mode.
struct ModeCase {
    Mode mode;
    std::vector<std::string> mixEvents;
    std::vector<std::string> redoEvents;
};

class CoupleButtonsPerMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CoupleButtonsPerMode, MixAndRedoSoundReportAndDressTheDressedDoll) {
    const ModeCase& c = GetParam();
    CoupleWorld w;
    w.couple->InitDoll(c.mode, -1, DollType::GIRL);
    // The mode is given to the couple and to the session, so the two agree whichever of them a
    // button consults.
    w.session.mode = c.mode;
    auto* mix = w.root->AddComponent<ButtonMix>();
    auto* redo = w.root->AddComponent<ButtonReset>();

    mix->OnClickUseMix();
    EXPECT_EQ(w.Plays(kButton), 1u);
    // Compared before the second tap, which would add its own report to the list.
    EXPECT_EQ(w.Events(), c.mixEvents);
    EXPECT_EQ(w.girl->outfit(), "Outfit/GirlOutfit03") << "an item set of the girl";
    EXPECT_FALSE(w.girl->IsDefaultSkin());
    EXPECT_TRUE(w.boy->IsDefaultSkin()) << "only the dressed doll mixes";
    mix->OnClickUseMix();
    EXPECT_EQ(w.Plays(kButton), 2u) << "every tap mixes";

    // Drops the reports of both mixes, so the next comparison sees the redo alone.
    w.dolls.game.Events().events.clear();
    redo->OnClickUseReset();
    EXPECT_EQ(w.Events(), c.redoEvents);
    EXPECT_TRUE(w.girl->IsDefaultSkin());
    // The whole list is compared, so exactly one mark may be in it: position 0, the first item.
    EXPECT_EQ(w.session.selectedPreviews, (std::vector<int>{0}));
}

// COSPLAY has two empty lists: its taps must still sound, mix and reset, only without a report.
INSTANTIATE_TEST_SUITE_P(
    Couple, CoupleButtonsPerMode,
    ::testing::Values(ModeCase{Mode::BATTLE, {"ev_battle_btn_mix"}, {"ev_battle_btn_redo"}},
                      ModeCase{Mode::DRESS_UP, {"ev_avatar_btn_mix"}, {"ev_avatar_btn_redo"}},
                      ModeCase{Mode::COSPLAY, {}, {}}));

TEST(CoupleRedo, ASecondRedoDoesNothingButReport) {
    CoupleWorld w;
    w.couple->InitDoll(Mode::DRESS_UP, -1, DollType::GIRL);
    // Takes the doll out of its default state so that the first redo has something to undo. That
    // redo marks one preview; the second finds the default doll and adds none, so the list stays
    // at 1 while the reports and sounds both reach 2.
    w.girl->ChangeSkin(Link(T::OUTFIT, DollType::GIRL, 5), T::OUTFIT, true);
    auto* redo = w.root->AddComponent<ButtonReset>();
    redo->OnClickUseReset();
    redo->OnClickUseReset();
    EXPECT_EQ(w.session.selectedPreviews.size(), 1u) << "the doll was already default";
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"ev_avatar_btn_redo", "ev_avatar_btn_redo"}));
    EXPECT_EQ(w.Plays(kButton), 2u);
}

// The catalogue position whose preview is the item the doll wears in that category; the first
// (the "none" item) when it wears nothing there, as opening the tab marks it.
int WornPosition(const DollController& doll, T type) {
    // Three outcomes are kept apart: an empty link is the "none" item at 0, a null link gives -1,
    // and anything else is searched for by name.
    const std::string* worn = doll.LinkOf(type);
    if (worn && worn->empty()) return 0;
    const auto& previews = DataCenter::Instance()->GetPreview(type, doll.dollType);
    for (size_t i = 0; worn && i < previews.size(); ++i) {
        // The added slash makes the preview name match the whole last segment of the link:
        // "BoyCheeks02" matches "Cheeks/BoyCheeks02", while a bare "Cheeks02" would not. Null
        // previews are skipped but still take up a position, so the index stays that of the
        // catalogue.
        if (previews[i] && worn->ends_with("/" + previews[i]->name)) return static_cast<int>(i);
    }
    // Reached for a null link or when no preview matches. The caller asserts on it, so -1 is never
    // compared with a real mark.
    return -1;
}

TEST(CoupleRedo, MarksTheItemTheDollNowWearsInTheOpenTab) {
    CoupleWorld w;
    w.couple->InitDoll(Mode::BATTLE, -1, DollType::BOY);
    auto* redo = w.root->AddComponent<ButtonReset>();
    for (const T tab : {T::CHEEKS, T::EYEBROW, T::NOSE, T::OUTFIT, T::FRONT_HAIR}) {
        // Each round must start from a changed doll, because a redo on a default one marks
        // nothing. The change is in the cheeks whatever tab is open, which shows that the mark
        // follows the tab and not the category that was altered.
        w.boy->ChangeSkin(Link(T::CHEEKS, DollType::BOY, 2), T::CHEEKS, true);
        w.session.openTab = tab;
        w.session.selectedPreviews.clear();
        redo->OnClickUseReset();
        EXPECT_TRUE(w.boy->IsDefaultSkin());
        // Read after the redo, since it looks up the links the doll wears at this moment.
        const int worn = WornPosition(*w.boy, tab);
        ASSERT_GE(worn, 0) << EnumName(tab) << " lists the default item";
        EXPECT_EQ(w.session.selectedPreviews, (std::vector<int>{worn})) << EnumName(tab);
    }
    // With no tab open the first item is marked.
    w.boy->ChangeSkin(Link(T::CHEEKS, DollType::BOY, 2), T::CHEEKS, true);
    w.session.openTab.reset();
    w.session.selectedPreviews.clear();
    redo->OnClickUseReset();
    EXPECT_EQ(w.session.selectedPreviews, (std::vector<int>{0}));
}

// The rect carries the size an image takes on when it is set to native size. The pictures of a
// pair differ in size, so a size check also tells which one was applied.
std::shared_ptr<engine::Sprite> Picture(const char* name, float w, float h) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, w, h};
    return sprite;
}

TEST(CoupleSwapButton, SwapsAndShowsTheDollItWouldSwitchTo) {
    CoupleWorld w;
    w.couple->InitDoll(Mode::DRESS_UP, -1, DollType::GIRL);
    auto* swap = w.root->AddComponent<ButtonSwapDoll>();
    swap->btnSwap = engine::GameObject::Create("BtnSwap", w.root)->AddComponent<engine::Image>();
    swap->imgIconSwap = engine::GameObject::Create("Icon", w.root)->AddComponent<engine::Image>();
    swap->sprButtonGirl = Picture("ButtonGirl", 150, 150);
    swap->sprButtonBoy = Picture("ButtonBoy", 160, 160);
    swap->sprIconSwapGirl = Picture("IconGirl", 70, 80);
    swap->sprIconSwapBoy = Picture("IconBoy", 72, 82);
    // Called by hand once the images and sprites are in place, because it already picks and sizes
    // the pictures.
    swap->Init();
    EXPECT_EQ(swap->btnSwap->sprite, swap->sprButtonBoy) << "the girl is dressed";
    EXPECT_EQ(swap->imgIconSwap->sprite, swap->sprIconSwapBoy);
    EXPECT_EQ(swap->btnSwap->Transform().sizeDelta, (engine::Vec2{160, 160})) << "native size";

    swap->OnClickSwap();
    EXPECT_EQ(w.couple->GetDoll(), w.boy);
    EXPECT_EQ(swap->btnSwap->sprite, swap->sprButtonGirl);
    EXPECT_EQ(swap->imgIconSwap->sprite, swap->sprIconSwapGirl);
    // The girl's icon is 70 x 80 and the boy's 72 x 82, so the size has to be applied again on
    // each swap and not just at the start.
    EXPECT_EQ(swap->imgIconSwap->Transform().sizeDelta, (engine::Vec2{70, 80}));
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"ev_btn_switch"}));
    EXPECT_EQ(w.Plays(kButton), 1u);
    EXPECT_EQ(w.session.initListCatalouge, 1);
}

// The daily task popup as the popup hub forwards to it.
class TaskPopup : public Popup, public IPopupTask {
  public:
    void CheckDoTask(TaskType taskType) override { steps.push_back(taskType); }
    std::vector<TaskType> steps;
};

// Registers a builder for the popup, then builds the hub, which is asked for the popup as an
// already loaded one. The registration therefore has to come first. The result is null if the hub
// has no such popup or holds another type, so callers check it.
TaskPopup* InstallTaskPopup() {
    PopupRegistry::Get()->Register(
        "Popups\\PopupTask",
        {"PopupTask", [](engine::GameObject* parent) {
             PopupLayout layout = PopupLayout::Build(parent, "PopupTask", "Tasks", {800, 800});
             layout.Wire(*layout.root->AddComponent<TaskPopup>());
             return layout.root;
         }});
    ProgressionPopups::RegisterOpenings(*PopupRegistry::Get());
    UIManager* hub = BuildUIManager(engine::GameObject::Create("PopupCanvas"));
    return dynamic_cast<TaskPopup*>(hub->LoadedPopup("PopupTask"));
}

TEST(HomeDollTap, ReactsOncePerSecondButReportsEveryTap) {
    CoupleWorld w;
    TaskPopup* tasks = InstallTaskPopup();
    ASSERT_NE(tasks, nullptr);
    // Starts from the default dress, which makes eye 01 the face the reaction has to return to.
    w.couple->ResetSkinCoupleDoll();
    engine::GameObject* mainView = engine::GameObject::Create("MainView");
    auto* touch = w.girl->Object().AddComponent<TouchDollController>();
    touch->_currentDollController = w.girl;
    touch->_homeMainView = mainView;

    touch->OnClickPointerDown();
    EXPECT_TRUE(touch->isClick);
    EXPECT_EQ(w.girl->eye(), "Eye/GirlEye50") << "the reaction face";
    // 30 frames fall inside the reaction, so the next tap is reported without starting a second
    // voice.
    w.Frames(30);
    touch->OnClickPointerDown();
    EXPECT_EQ(w.Plays("Audio/Sound/HOMEGIRLSOUND1"), 1u);
    EXPECT_EQ(w.Plays("Audio/Sound/HOMEGIRLSOUND2"), 0u) << "one voice during a reaction";
    EXPECT_EQ(w.Events(),
              (std::vector<std::string>{"ev_home_tap_character", "ev_home_tap_character"}));
    EXPECT_EQ(tasks->steps, (std::vector<TaskType>{TaskType::TAP_DOLL, TaskType::TAP_DOLL}));

    // 30 + 35 = 65 frames since the first tap, enough for the reaction to have ended.
    w.Frames(35);
    EXPECT_FALSE(touch->isClick) << "free again once the face is back after 1 s";
    EXPECT_EQ(w.girl->eye(), "Eye/GirlEye01");
    touch->OnClickPointerDown();
    EXPECT_EQ(w.Plays("Audio/Sound/HOMEGIRLSOUND2"), 1u) << "the voices alternate";

    // With the home screen's main view hidden the doll only reports the tap.
    w.Frames(65);
    // The previous reaction has run out by now, so isClick staying false below means that this tap
    // started nothing.
    mainView->SetActive(false);
    touch->OnClickPointerDown();
    EXPECT_FALSE(touch->isClick);
    EXPECT_EQ(w.girl->eye(), "Eye/GirlEye01");
    // Two taps around the first reaction, one that alternated the voice and this one with the view
    // hidden make 4.
    EXPECT_EQ(tasks->steps.size(), 4u);
    EXPECT_EQ(w.Events().size(), 4u);
}

TEST(TouchParticles, APressLeavesABurstThatGoesBackToThePoolAfterThreeSeconds) {
    testing_support::TestWorld world;
    testing_support::RecordingRenderer renderer;  // 1080 x 1920
    world.Engine().AddSystem(std::make_unique<engine::UiRenderSystem>(renderer));
    engine::EventSystem& input = testing_support::Events(world);
    world.Create("Main Camera")->AddComponent<SceneCamera>();  // frames 1920 units
    engine::Canvas* layer = testing_support::MakeCanvas("TouchLayer", 20);
    auto* touch = layer->GetGameObject()->AddComponent<TouchManager>();
    int built = 0;
    touch->ptcFxTouch = {"FxTouch", [&built](engine::GameObject* parent) {
                             ++built;
                             engine::GameObject* fx = engine::GameObject::Create("FxTouch", parent);
                             // The system does not start by itself, so finding it playing later
                             // shows that the touch code started it.
                             fx->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
                             return fx;
                         }};
    EXPECT_EQ(layer->GetGameObject()->OwnerScene(), &world.Engine().PersistentScene());

    input.PointerDown({640, 760});
    world.Frames(2);
    input.PointerUp({640, 760});
    world.Frames(1);
    ASSERT_EQ(built, 1) << "one burst per press, not per frame held";
    engine::GameObject* fx = layer->GetGameObject()->Find("FxTouch");
    ASSERT_NE(fx, nullptr);
    // The camera frames 1920 units over 1920 pixels, one unit per pixel, with the origin at the
    // screen centre (540, 960). The press at (640, 760) lands at x = 640 - 540 = 100 and y = 960 -
    // 760 = 200, since screen y grows downwards and world y upwards.
    EXPECT_NEAR(fx->Transform().Position().x, 100, 0.01f);
    EXPECT_NEAR(fx->Transform().Position().y, 200, 0.01f);
    EXPECT_TRUE(fx->GetComponent<engine::ParticleSystem>()->IsPlaying());

    // The two steps straddle the three-second lifetime: the burst is still there after 2.9 s and
    // gone after 0.2 s more.
    world.Advance(2.9);
    EXPECT_TRUE(fx->ActiveInHierarchy());
    world.Advance(0.2);
    EXPECT_FALSE(fx->ActiveInHierarchy()) << "stopped and recycled";
    EXPECT_EQ(engine::ObjectPool::Get().FreeCount("FxTouch"), 1u);

    input.PointerDown({100, 100});
    world.Frames(1);
    EXPECT_EQ(built, 1) << "the next press reuses the copy";
    // The old pointer is still usable because the object was pooled and not destroyed; its
    // becoming active again shows that the same copy was taken.
    EXPECT_TRUE(fx->ActiveInHierarchy());
}

}  // namespace
