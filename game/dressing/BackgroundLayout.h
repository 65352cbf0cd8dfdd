#pragma once
#include <string>

namespace engine {
class GameObject;
}

class BackgroundController;

// The four background layers of a doll: images stretched over the parent, drawn scenery, plain,
// pattern, gradient (later on top), none of them catching taps. All start hidden.
struct BackgroundLayout {
    static BackgroundController* Build(engine::GameObject* parent,
                                       const std::string& name = "Background");
};
