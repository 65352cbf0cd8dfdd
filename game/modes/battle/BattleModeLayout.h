#pragma once

namespace engine {
class GameObject;
}

class GamePlay;
class Home;
class MainView;

// Builds the battle mode into the main screens: the background chooser (entered in the screen
// registry), the versus, scoring and result screens (in the dress-up session's slots), the
// theme hint and leaderboard popups, and the links that lead from the leaderboard back into the
// game modes.
struct BattleModeLayout {
    static void Build(MainView* mainView, Home* home, GamePlay* gamePlay,
                      engine::GameObject* canvas);
};
