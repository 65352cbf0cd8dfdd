#pragma once
#include "game/shell/startup/StartupOptions.h"

namespace engine {
class Canvas;
}

class DEVTOOL;
class GameManager;
class LoadingUI;
class Transition;

// The loading scene (scene 0). Its root canvas holds the run's managers, the loading screen,
// the screen-change cover and, in developer runs, the developer panel; the game driver on it
// keeps it for the whole run. Built by code: the objects are made and wired here, and the game
// driver, made last, starts the run.
struct LoadingSceneLayout {
    // Canvases draw in this order: the main scene's screens, its popups, then this root (the
    // loading screen and the cover over everything), the touch effects, the developer panel.
    static constexpr int kRootSortingOrder = 10;
    static constexpr int kDevSortingOrder = 1000;
    // The loading screen's art.
    static constexpr const char* kBackground = "Background/Scenery/Scenery17";
    static constexpr const char* kCoverBackdrop = "Background/Gradient/Gradient05";
    static constexpr const char* kCoverPicture = "Background/Scenery/Scenery19";
    static constexpr const char* kBarTrack = "Ui/Progress/Track";
    static constexpr const char* kBarFill = "Ui/Progress/FillPink";

    engine::Canvas* canvas = nullptr;
    GameManager* gameManager = nullptr;
    LoadingUI* loadingUI = nullptr;
    Transition* transition = nullptr;
    DEVTOOL* devTool = nullptr;

    static LoadingSceneLayout Build(const StartupOptions& options);
};
