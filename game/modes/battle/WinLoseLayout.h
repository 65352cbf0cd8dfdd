#pragma once

namespace engine {
class GameObject;
}

class WinLoseController;

// The battle result's screen, built hidden.
struct WinLoseLayout {
    static WinLoseController* Build(engine::GameObject* parent);
};
