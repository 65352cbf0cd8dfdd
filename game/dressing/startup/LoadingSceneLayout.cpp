/*
 * Builds the object tree of the loading scene in code and wires its parts together. Build makes
 * the root canvas, then the services, the loading screen and the transition under it, adds the
 * developer canvas on request, and creates the GameManager last, which takes over from there.
 * Callbacks handed to the services, the shell links and the home dressing look their target up or
 * check a handle when they run, because they can outlive it. Sibling order matters, since later
 * children are drawn over earlier ones.
 */
#include "game/dressing/startup/LoadingSceneLayout.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/startup/BakedPicture.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/services/CheckQC.h"
#include "game/services/Rewarded.h"
#include "game/services/ServicesLayout.h"
#include "game/shell/audio/Miku.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/dev/DEVTOOL.h"
#include "game/shell/dev/Fps.h"
#include "game/shell/dev/TextureBudgetReadout.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/CameraScaler.h"
#include "game/shell/screens/KeyFocus.h"
#include "game/shell/screens/KeyboardShortcuts.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/screens/Transition.h"
#include "game/shell/startup/GameManager.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/startup/ShowAfterFirstFrame.h"
#include "game/shell/timing/Kurumi.h"
#include "game/shell/ui/GameBackdrop.h"
#include "game/shell/ui/LayoutHelpers.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kBackgroundFallback{0.99f, 0.9f, 0.95f, 1};
constexpr engine::Color kLabelColor{0.55f, 0.25f, 0.5f, 1};
constexpr Vec2 kBarSize{820, 68};
constexpr Vec2 kFillInset{14, 14};
constexpr Vec2 kLogoPosition{0, -330};
// Used both to draw the cover's logo and to work out its height in BuildTransition, so the two
// stay in agreement.
constexpr float kCoverLogoScale = 0.9f;

using LayoutHelpers::MakeRootCanvas;

template <class T>
T* MakeManager(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// The outside services, with the loading screen's side of the consent pause and the daily
// task a rewarded video advances.
void BuildServices(GameObject* managers) {
    QuillmereSDK::CheckQC* checkQC = QuillmereSDK::ServicesLayout::Build(managers);
    checkQC->stopLoading = [] {
        // Looked up at each call rather than captured: the services are built before the loading
        // screen and stay when it is gone, and then the call does nothing.
        if (LoadingUI* loading = LoadingUI::Instance()) {
            loading->SetIsStart(false);
        }
    };
    checkQC->extendLoading = [](float seconds) {
        if (LoadingUI* loading = LoadingUI::Instance()) {
            loading->DecreaseTimeLoading(seconds, true);
        }
    };
    QuillmereSDK::Rewarded::SetOnRewardEarned([] {
        // Exists is asked before Instance, so a reward earned while there is no UIManager is
        // simply not counted towards the task.
        if (UIManager::Exists()) {
            UIManager::Instance()->CheckDoTask(TaskType::WATCH_VIDEO_ADS);
        }
    });
}

// The process-wide services of the game live under the root canvas so that they survive the
// scene change with it; a singleton that created itself in the loading scene would go with it.
void BuildManagers(GameObject* root) {
    GameObject* managers = GameObject::Create("Managers", root);
    MakeManager<UserData>(managers, "UserData");
    MakeManager<DataCenter>(managers, "DataCenter");
    MakeManager<EventManager>(managers, "EventManager");
    MakeManager<Miku>(managers, "Miku");
    MakeManager<SFXManager>(managers, "SFXManager");
    auto* kurumi = MakeManager<Kurumi>(managers, "Kurumi");
    BuildServices(managers);

    if (engine::BlockingPanel* block = engine::BlockingPanel::Create("BlockScreen")) {
        // The panel is made outside the managers object, so it needs its own persistent mark to
        // stay valid for Kurumi after the scene change.
        block->Object().MarkPersistent();
        kurumi->SetBlockScreen(&block->Object());
    }
    GameObject* keys = GameObject::Create("KeyboardShortcuts", managers);
    keys->AddComponent<KeyboardShortcuts>();
    keys->AddComponent<KeyFocus>();
    GameBackdrop::Build();
}

using LayoutHelpers::Stretched;

// The cover is the screen's own picture with the logo, drawn once into one image, so the couple
// and the bar appear on it as the cover fades. Without a renderer it is the picture alone.
engine::Image* BuildCover(GameObject* screen) {
    GameObject* object = Stretched("FadeAwayBackground", screen);
    auto* cover = object->AddComponent<engine::Image>();
    auto* picture = object->AddComponent<BakedPicture>();
    picture->clear = kBackgroundFallback;
    picture->buildLayers = [](GameObject* art) {
        // The picture and the logo must match those in BuildLoadingScreen, or they would jump as
        // the cover fades. The function captures nothing from here, so it can run again on a
        // resize.
        StartupParts::MakeBackground(art, "Background", LoadingSceneLayout::kBackground,
                                     kBackgroundFallback);
        StartupParts::MakeLogo(art, kLogoPosition, 1.0f)->Transform().SetAnchor({0.5f, 1});
    };
    if (picture->Bake()) {
        return cover;
    }
    GameObject::Destroy(object);
    return StartupParts::MakeBackground(screen, "FadeAwayBackground",
                                        LoadingSceneLayout::kBackground, kBackgroundFallback);
}

// The couple's home dressing, for a shell component that may not know the couple's type.
std::function<void()> DressForHome(CoupleDollController* couple) {
    // Holds a Ref, not a pointer: the function is stored in another component and may be called
    // after the couple was destroyed, when it does nothing.
    return [handle = engine::Ref<CoupleDollController>(couple)] {
        if (CoupleDollController* c = handle.Get()) {
            c->RandomSkinSetHome();
        }
    };
}

LoadingUI* BuildLoadingScreen(GameObject* root) {
    GameObject* screen = Stretched("LoadingUI", root);
    StartupParts::MakeBackground(screen, "Background", LoadingSceneLayout::kBackground,
                                 kBackgroundFallback);

    GameObject* logo = StartupParts::MakeLogo(screen, kLogoPosition, 1.0f);
    logo->Transform().SetAnchor({0.5f, 1});

    CoupleDollController* couple = StartupParts::MakeCouple(screen, "Couple", {0, 420}, 0.56f, 340);
    couple->Transform().SetAnchor({0.5f, 0});
    // The couple's look until the remote values let it dress from a home item set.
    couple->ResetSkinCoupleDoll();
    // It stands under the opaque cover at first: the splash goes out before its art is read.
    couple->Object().SetActive(false);
    // The component sits on the screen, not on the couple, since the couple is inactive and
    // something active has to switch it on.
    screen->AddComponent<ShowAfterFirstFrame>(&couple->Object());

    engine::Image* track = UiParts::MakeImage(screen, "ProgressBar", LoadingSceneLayout::kBarTrack,
                                              {0.9f, 0.85f, 0.95f, 1}, {0, 300}, kBarSize);
    track->Transform().SetAnchor({0.5f, 0});
    track->raycastTarget = false;
    // The inset is taken off both sides: 820 - 28 = 792 wide and 68 - 28 = 40 high.
    const Vec2 fillSize = kBarSize - kFillInset * 2;
    GameObject* fillObject = GameObject::Create("Fill", &track->Object());
    fillObject->Transform().sizeDelta = fillSize;
    auto* fill = fillObject->AddComponent<engine::Image>();
    // An image has one type and this one is Filled, so the sliced art is baked to its full size
    // beforehand instead of being sliced when drawn.
    fill->sprite =
        StartupParts::BakeSliced(LoadingSceneLayout::kBarFill, fillSize, {1.0f, 0.55f, 0.78f, 0});
    if (!fill->sprite) {
        fill->color = UiParts::kHotPink;
    }
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = engine::Image::Left;
    fill->fillAmount = 0;
    fill->raycastTarget = false;

    engine::Text* label = UiParts::MakeLabel(screen, "LoadingText", "Loading... 0%", 56,
                                             kLabelColor, {0, 200}, {800, 90});
    label->Object().Transform().SetAnchor({0.5f, 0});
    label->outline = true;
    label->outlineColor = engine::Color::White();
    label->outlineWidth = 6;

    // Made after the couple, the bar and the label so that it lies over them.
    engine::Image* cover = BuildCover(screen);

    // LoadingUI gets its parts after it is added, so it may not rely on them while being
    // constructed.
    auto* loading = screen->AddComponent<LoadingUI>();
    loading->_fadeAwayBackground = cover;
    loading->_loadingProgress = fill;
    loading->dressCoupleForHome = DressForHome(couple);
    loading->_loadingText = label;
    return loading;
}

// The transition has two layers: a backdrop, and above it a slider that carries the picture, the
// couple and the logo, so moving or scaling the slider takes those three along. The backdrop, the
// couple's holder and the logo start both transparent and inactive, so whoever shows one has to
// switch it on and raise its alpha.
Transition* BuildTransition(GameObject* root) {
    GameObject* cover = Stretched("Transition", root);

    engine::Image* backdrop = StartupParts::MakeBackground(
        cover, "Backdrop", LoadingSceneLayout::kCoverBackdrop, {1.0f, 0.86f, 0.93f, 1});
    backdrop->color.a = 0;
    backdrop->Object().SetActive(false);

    // As large as the canvas, whatever the screen's shape, so that the closed cover hides it all.
    GameObject* slider = Stretched("Slider", cover);
    engine::Image* picture = StartupParts::MakeBackground(
        slider, "Picture", LoadingSceneLayout::kCoverPicture, {0.95f, 0.85f, 1.0f, 1});
    picture->raycastTarget = false;

    GameObject* holder = Stretched("DollHolder", slider);
    // One alpha on the holder fades the whole couple together, whatever it is drawn from.
    auto* group = holder->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    CoupleDollController* couple = StartupParts::MakeCouple(holder, "Couple", {0, 330}, 0.5f, 330);
    couple->Transform().SetAnchor({0.5f, 0});
    couple->ResetSkinCoupleDoll();
    holder->SetActive(false);

    GameObject* front = StartupParts::MakeLogo(slider, {0, -300}, kCoverLogoScale);
    front->Transform().SetAnchor({0.5f, 1});
    {
        // The cover grows to Transition::kFullScale about its centre: the logo sits low enough
        // that its top stays a margin inside the screen then, up to the tallest window shape
        // (9:21, a canvas 2520 units high).
        constexpr float kHalfHeight = 2520.0f / 2, kMargin = 30;
        const float logoHalf = front->Transform().sizeDelta.y * kCoverLogoScale / 2;
        // Replaces the -300 given above. Before scaling, the logo's top lies 1230 / kFullScale
        // above the centre, so at full scale it is at 1230, 30 under the edge at 1260. With a
        // scale of 1.2, for example, that is 1025, or 235 below the top anchor, and the logo's
        // centre lies half its height lower.
        front->Transform().anchoredPosition.y =
            (kHalfHeight - kMargin) / Transition::kFullScale - kHalfHeight - logoHalf;
    }
    auto* frontImage = front->GetComponent<engine::Image>();
    if (frontImage) {
        frontImage->color.a = 0;
    }
    front->SetActive(false);
    slider->SetActive(false);

    auto* transition = cover->AddComponent<Transition>();
    transition->_slider = slider;
    transition->_setUpPos = {Vec2{-1700, 0}, Vec2{0, 0}, Vec2{1700, 0}};
    transition->listBg = {picture};
    transition->_image = frontImage;
    transition->imgBg = backdrop;
    transition->dollHolder = group;
    transition->dressCoupleForHome = DressForHome(couple);

    if (ShellLinks* links = ShellLinks::Get()) {
        // The link may be called after the transition is gone; the handle then yields null and the
        // callback is not run.
        engine::Ref<Transition> handle = transition;
        links->moveIn = [handle](std::function<void()> callback) {
            if (Transition* t = handle.Get()) {
                t->MoveIn(std::move(callback));
            }
        };
    }
    return transition;
}

DEVTOOL* BuildDevTool() {
    engine::Canvas* canvas = MakeRootCanvas("DevCanvas", LoadingSceneLayout::kDevSortingOrder);
    GameObject* root = &canvas->Object();
    root->MarkPersistent();
    auto* devTool = root->AddComponent<DEVTOOL>();

    // The toggle is a sibling of the panel, not a child, so it stays in reach while the panel is
    // hidden.
    engine::Button* toggle = UiParts::MakePillButton(root, "OnClickShowHide", "DEV", "Lilac",
                                                     UiParts::kLilac, {-110, -70}, {180, 96});
    toggle->Object().Transform().SetAnchor({1, 1});
    toggle->onClick.Add([devTool] { devTool->OnClickShowHide(); });

    engine::Image* panel = UiParts::MakeImage(root, "Panel", "Ui/Panel/PanelWhite", UiParts::kCream,
                                              {-250, -430}, {460, 560});
    panel->Object().Transform().SetAnchor({1, 1});
    struct Entry {
        const char* handler;
        const char* label;
        void (DEVTOOL::*action)();
    };
    const Entry entries[] = {{"OnClickDeleteData", "Delete data", &DEVTOOL::OnClickDeleteData},
                             {"OnClickTestDaily", "Test daily", &DEVTOOL::OnClickTestDaily},
                             {"OnClickTestGift", "Test gift", &DEVTOOL::OnClickTestGift}};
    // The buttons land at 140, 0 and -140, and y leaves the loop at -280. The last button ends at
    // -200, the label at y + 50 = -230 fills -200 to -260, and the panel's edge is at -280, so a
    // fourth entry needs a taller panel.
    float y = 140;
    for (const Entry& entry : entries) {
        engine::Button* button =
            UiParts::MakePillButton(&panel->Object(), entry.handler, entry.label, "Pink",
                                    UiParts::kPink, {0, y}, {380, 120});
        // Copied out because entry refers to a local array that is gone when the button is
        // clicked.
        auto action = entry.action;
        button->onClick.Add([devTool, action] { (devTool->*action)(); });
        y -= 140;
    }
    // Under the buttons: the texture budget and what is resident now.
    engine::Text* textures = UiParts::MakeLabel(&panel->Object(), "TextureBudget", "", 28,
                                                UiParts::kInk, {0, y + 50}, {440, 60});
    panel->Object().AddComponent<TextureBudgetReadout>()->label = textures;
    panel->Object().SetActive(false);
    devTool->_panel = &panel->Object();

    GameObject* fps = Stretched("Fps", root);
    fps->AddComponent<Fps>();
    return devTool;
}

}  // namespace

LoadingSceneLayout LoadingSceneLayout::Build(const StartupOptions& options) {
    LoadingSceneLayout layout;
    layout.canvas = MakeRootCanvas("Canvas", kRootSortingOrder);
    GameObject* root = &layout.canvas->Object();
    // The services come first so that the screens are built with them in place. The transition
    // follows the loading screen, which puts it on top in the shared canvas. layout.devTool is
    // assigned only when options.dev is set.
    BuildManagers(root);
    layout.loadingUI = BuildLoadingScreen(root);
    layout.transition = BuildTransition(root);
    if (options.dev) {
        layout.devTool = BuildDevTool();
    }
    // Last: creating the game driver starts the run, which needs everything above.
    layout.gameManager =
        root->AddComponent<GameManager>(layout.canvas, layout.transition, layout.loadingUI);
    return layout;
}
