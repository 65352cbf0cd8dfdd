/*
 * Assembles the main scene in code: a camera and three root canvases, for the screens, the popups
 * and the touch layer, returned as a struct of pointers. Build hands the partly filled layout to
 * the builder it was given, which can use the canvas, camera and cameraScaler but finds
 * transactionScene, uiManager and touchManager still null. With an empty builder, BuildStandInHome
 * fills the screens' canvas and sets coupleDoll itself.
 */
#include "game/dressing/startup/MainSceneLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "engine/ui/Canvas.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/TouchDollController.h"
#include "game/dressing/TouchManager.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/shell/popups/UIManagerLayout.h"
#include "game/shell/screens/CameraScaler.h"
#include "game/shell/screens/SceneCamera.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/screens/TransactionScene.h"
#include "game/shell/ui/LayoutHelpers.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;

// The small burst left where the pointer goes down.
GameObject* BuildTouchEffect(GameObject* parent) {
    GameObject* object = GameObject::Create("FxTouch", parent);
    object->Transform().sizeDelta = {10, 10};
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    // It neither starts by itself nor repeats, and with a rate of 0 the particles come from the
    // burst list alone.
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.6f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 8, 12, 1, 0.1f}};
    particles->startLifetime = {0.35f, 0.6f};
    particles->startSpeed = {180, 360};
    particles->startSize = {26, 44};
    particles->angularVelocity = {-180, 180};
    particles->spread = 180;
    particles->drag = 2.5f;
    particles->endSizeMultiplier = 0.3f;
    particles->startColor = {1, 0.75f, 0.9f, 1};
    particles->randomBetweenColors = true;
    particles->startColor2 = {1, 1, 1, 1};
    // Alpha stays close to full for the first 70% of a particle's life, then drops from 0.9 to 0
    // over the rest.
    particles->colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
    // World space keeps particles already in flight from following the object if it is moved.
    particles->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // Without the picture the sprite list is left as it was and the effect is still returned.
    if (auto sprite = UiParts::FindSprite("Particles/Sparkle")) {
        particles->sprites = {sprite};
    }
    return object;
}

// The couple under the title, until the game's screens are built instead.
void BuildStandInHome(MainSceneLayout& layout) {
    GameObject* root = &layout.canvas->Object();
    // Where the home screen goes: its first child is its main view.
    GameObject* home = GameObject::Create("Home", root);
    home->Transform().StretchToParent();
    GameObject* mainView = GameObject::Create("MainView", home);
    mainView->Transform().StretchToParent();
    StartupParts::MakeBackground(mainView, "Background", MainSceneLayout::kBackground,
                                 {0.85f, 0.93f, 1.0f, 1});
    // The logo comes without an anchor of its own; anchored to the top edge below, its y of -300
    // means 300 units under that edge.
    GameObject* title = StartupParts::MakeLogo(mainView, {0, -300}, 0.85f);
    title->Transform().SetAnchor({0.5f, 1});
    // The feet stand 170 units above the bottom edge. At scale 0.68 with spacing 480 the couple's
    // rectangle is 806.4 wide and 1169.6 high.
    layout.coupleDoll = StartupParts::MakeCouple(mainView, "Couple", {0, 170}, 0.68f, 480);
    layout.coupleDoll->Transform().SetAnchor({0.5f, 0});
    layout.coupleDoll->ResetSkinCoupleDoll();
    layout.coupleDoll->RandomSkinSetHome();
    for (DollController* doll :
         {layout.coupleDoll->GetDollGirl(), layout.coupleDoll->GetDollBoy()}) {
        auto* touch = doll->Object().AddComponent<TouchDollController>();
        touch->_currentDollController = doll;
        touch->_homeMainView = mainView;
    }
}

}  // namespace

MainSceneLayout MainSceneLayout::Build(const ScreensBuilder& buildScreens) {
    MainSceneLayout layout;
    // The canvas comes before the camera because CameraScaler takes its root object.
    layout.canvas = LayoutHelpers::MakeRootCanvas("Canvas", kScreensSortingOrder);
    GameObject* root = &layout.canvas->Object();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    layout.camera = cameraObject->AddComponent<SceneCamera>();
    layout.cameraScaler = cameraObject->AddComponent<CameraScaler>(root);

    if (buildScreens) {
        buildScreens(layout);
    } else {
        BuildStandInHome(layout);
    }

    // Created after the screens, so it is a later child of the root than what the builder added
    // there.
    GameObject* registry = GameObject::Create("TransactionScene", root);
    // The screens built under it cover the whole canvas.
    registry->Transform().StretchToParent();
    layout.transactionScene = registry->AddComponent<TransactionScene>();

    engine::Canvas* popups = LayoutHelpers::MakeRootCanvas("PopupCanvas", kPopupSortingOrder);
    layout.uiManager = BuildUIManager(&popups->Object());

    engine::Canvas* touchLayer = LayoutHelpers::MakeRootCanvas("TouchLayer", kTouchSortingOrder);
    layout.touchManager = touchLayer->Object().AddComponent<TouchManager>();
    // The build function is handed over, not called: no burst exists yet when Build returns.
    layout.touchManager->ptcFxTouch = {"FxTouch", BuildTouchEffect};
    return layout;
}
