#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class CosplayUI;
class GamePlay;

// The cosplay panel over the dress-up screen's controls: the target preview with its zoom, the
// progress bar with the star, and the check button; wired into the session's slots.
struct CosplayUILayout {
    static CosplayUI* Build(engine::GameObject* controls, GamePlay* gamePlay);
};
