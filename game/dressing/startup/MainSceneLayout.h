#pragma once
#include <functional>

namespace engine {
class Canvas;
}

class CameraScaler;
class CoupleDollController;
class SceneCamera;
class TransactionScene;
class TouchManager;
class UIManager;

// The main scene (scene 1): the main camera, the screens' canvas, the popups' canvas and the
// touch layer. The screens (home and the dress-up session) are built into the screens' canvas
// by the builder the game passes in, which also sets coupleDoll to the home couple; without
// one the screens' canvas shows the couple on a background under the game's title.
struct MainSceneLayout {
    static constexpr int kScreensSortingOrder = 0;
    static constexpr int kPopupSortingOrder = 5;
    static constexpr int kTouchSortingOrder = 20;
    static constexpr const char* kBackground = "Background/Scenery/Scenery02";

    SceneCamera* camera = nullptr;
    CameraScaler* cameraScaler = nullptr;
    engine::Canvas* canvas = nullptr;
    CoupleDollController* coupleDoll = nullptr;
    TransactionScene* transactionScene = nullptr;
    UIManager* uiManager = nullptr;
    TouchManager* touchManager = nullptr;

    // Builds the screens into layout.canvas (the camera exists already).
    using ScreensBuilder = std::function<void(MainSceneLayout& layout)>;

    static MainSceneLayout Build(const ScreensBuilder& buildScreens = {});
};
