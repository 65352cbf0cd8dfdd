#pragma once

namespace engine {
class GameObject;
}

namespace QuillmereSDK {

class CheckQC;

// The outside services of the first scene, in the order they come up: analytics and remote
// configuration, attribution, the rewarded video's mediation facade, consent and the ad
// switch. Built under `parent`, which survives scene loads; returns the ad switch so that the
// owner of the loading screen can wire its pause and resume.
class ServicesLayout {
  public:
    static CheckQC* Build(engine::GameObject* parent);
};

}  // namespace QuillmereSDK
