#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

// Volume fades of an audio source. At most one fade runs: each new fade stops both kinds first.
// One instance, kept in Instance() from the moment the component is created.
class Miku : public engine::Component {
  public:
    static Miku* Instance();

    void Awake() override;

    // From silence up to full volume, starting the source.
    void FadeInAudio(std::shared_ptr<engine::AudioSource> audioSource, float FadeTime);
    // From the current volume down to silence; then the source stops and gets its volume back.
    void FadeOutAudio(std::shared_ptr<engine::AudioSource> audioSource, float FadeTime);

    bool IsFadingIn() const;
    bool IsFadingOut() const;

    // The fade steps run at most every kStepSeconds of real time, each by one frame's time.
    static constexpr float kStepSeconds = 0.02f;

  private:
    void StopFades();

    engine::RoutineId _fadeIn = 0;
    engine::RoutineId _fadeOut = 0;
};
