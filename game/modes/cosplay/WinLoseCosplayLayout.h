#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class WinLoseCosplayController;

// The cosplay result over the dress-up screen: its own backdrop, the win or lose ribbon, the
// player's doll, the progress bar, the multiplier bar with its needle and the two prize buttons.
struct WinLoseCosplayLayout {
    // Under parent, hidden; its first child is its view.
    static WinLoseCosplayController* Build(engine::GameObject* parent);
};
