#pragma once

namespace engine {
class GameObject;
}

class VersusSceneController;

// The versus introduction's screen, built hidden.
struct VersusSceneLayout {
    static VersusSceneController* Build(engine::GameObject* parent);
};
