#pragma once

namespace engine {
class GameObject;
}

class GamePlay;
class MainView;

// Builds the battle mode into the main screens: the background chooser (entered in the screen
// registry), the versus, scoring and result screens (in the dress-up session's slots) and the
// theme hint popup. The leaderboard popup, its links into battle and the result's coin fly are
// progression's, a sibling layer: the game's set-up (game/setup) adds them.
struct BattleModeLayout {
    static void Build(MainView* mainView, GamePlay* gamePlay, engine::GameObject* canvas);
};
