#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/data/Configs.h"

namespace engine {
class Canvas;
}

class LoadingUI;
class SceneCamera;
class Transition;

// The game driver on the root canvas of the loading scene. When it is created it starts the
// run (frame rate, launch events, the main scene's load, the daily checks, the loading screen)
// and keeps its canvas (with the loading screen and the screen-change cover) alive across the
// scene change.
class GameManager : public Singleton<GameManager> {
  public:
    // A device whose screen is at most this much taller than wide counts as a tablet.
    static constexpr float kTabletMaxRatio = 1.7f;
    static constexpr float kSceneLoadDelay = 0.2f;
    static constexpr float kTimeLoadingShortened = 3.0f;
    // The longest the start waits, in game time, for services that are up but have not
    // settled: as long as the loading cover waits for the remote values.
    static constexpr float kServicesWaitSeconds = 1.0f;

    GameManager() = default;
    // The scene's wiring: the root canvas, the cover and the loading screen must be known
    // when the component is created, since it starts the run right then.
    GameManager(engine::Canvas* canvas, Transition* transition, LoadingUI* loadingUI);

    Transition* TransitionEffect() const;
    // The root canvas's width in canvas units, taken when the component was created.
    float WidthScreen() const { return _widthScreen; }

    void LoadScene(Configs::SCENE_INDEX scene);
    engine::Routine LoadAsynch(int sceneIndex);
    // Points the root canvas at a camera (the main camera after each load; photo capture).
    void SetCamera(SceneCamera* cam);
    SceneCamera* CanvasCamera() const;
    engine::Canvas* RootCanvas() const;
    float GetCanvasHeight() const;
    float GetCanvasWidth() const;
    // Screen height / width in pixels at most 1.7.
    bool IsDeviceTablet() const;
    static bool IsDeviceTablet(int screenWidth, int screenHeight);
    // Diagnostic line comparing the version stored at the first launch with the running one.
    void CompareVersion();
    // "version1 is greater", "version2 is greater" or "versions are equal".
    static const char* CompareVersionText(const std::string& version1, const std::string& version2);
    engine::Routine WaitForRemoteAndConsent();
    // The remote values are in and the consent flow has ended, whichever way it ended.
    static bool ServicesSettled();

    void Awake() override;
    void Start() override;

  private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<Transition> _transition;
    engine::Ref<LoadingUI> _loadingUI;
    engine::Ref<SceneCamera> _canvasCamera;
    float _widthScreen = 0;
};
