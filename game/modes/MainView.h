#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/data/Configs.h"
#include "game/modes/FromToHome.h"

class GamePlay;
class Home;
class SceneCamera;

// The switch of the main scene between the home screen and the dress-up session. Every entry
// is called behind a screen transition by its caller, except the first home after loading.
// Both screens are found in the ScreenRegistry (ScreenId::Home, ScreenId::DressUp) and shown
// through ScreenRegistry::Show, which hides whatever was in front.
class MainView : public Singleton<MainView> {
  public:
    engine::Ref<SceneCamera> _captureCamera;
    engine::Ref<SceneCamera> _mainCamera;
    Configs::MUSIC_TYPE _musicType = Configs::MUSIC_TYPE::HOMEGAMEPLAY;

    // Home, or a screen home opened over itself, is in front (the diamond fly effect aims at
    // its balance then).
    static bool IsShowHome();
    // The dress-up session is in front (or a screen shown over it, such as the photo screen).
    static bool IsShowGameplay();

    SceneCamera* CaptureCamera() const;
    SceneCamera* MainCamera() const;
    Home* GetHome() const;
    GamePlay* GetGamePlay() const;
    Configs::MUSIC_TYPE MusicType() const { return _musicType; }

    // First frame: the first home (from loading, with a random couple), then the press
    // animation on every button under the view, hidden ones included.
    void Start() override;

    void ShowHome(FromToHome fromToHome, bool isRandomCharHome);
    // Session entries: home hidden, the session shown and set up for the mode, one level
    // counted.
    void ShowBattle();
    void ShowDressUp(int idDoll);
    void ShowCosplay(DollType dollType);
    // Counts a session start; the first 100 each send "start_level_" + the count.
    void LogEventStartLevel();

  private:
    void StartSession(Configs::GAME_MODE mode, DollType dollType, int idDoll);
};
