#pragma once

namespace engine {
class GameObject;
}

class VersusSceneController;

// The versus introduction's screen, built hidden.
struct VersusSceneLayout {
    // The dark arena behind the emblem (a flat purple without the picture).
    static constexpr const char* kStage = "Ui/Versus/BgStage";

    static VersusSceneController* Build(engine::GameObject* parent);
};
