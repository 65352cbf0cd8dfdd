#pragma once
#include "engine/core/Ref.h"
#include "game/data/Configs.h"
#include "game/modes/FromToHome.h"
#include "game/shell/Singleton.h"

class GamePlay;
class Home;
class SceneCamera;

// The switch of the main scene between the home screen and the dress-up session. Every entry
// is called behind a screen transition by its caller, except the first home after loading.
class MainView : public Singleton<MainView> {
  public:
    engine::Ref<SceneCamera> _captureCamera;
    engine::Ref<SceneCamera> _mainCamera;
    engine::Ref<Home> _home;
    engine::Ref<GamePlay> _gamePlay;
    Configs::MUSIC_TYPE _musicType = Configs::MUSIC_TYPE::HOMEGAMEPLAY;

    // Home is in front (the diamond fly effect aims at its balance then).
    bool IsShowHome = false;
    bool IsShowGameplay = false;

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
    void HideHome();
    void StartSession(Configs::GAME_MODE mode, DollType dollType, int idDoll);
};
