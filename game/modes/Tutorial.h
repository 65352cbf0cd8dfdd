#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

// A star-and-particle pointer effect for a highlighted spot: a large star shrinks onto the
// spot while a particle trail flies there from the centre of the screen, over and over. The
// home screen carries it for guidance that wants more than the mode highlight; nothing starts
// it today, and disabling it always clears it.
class Tutorial : public Singleton<Tutorial> {
  public:
    static constexpr float kStarStartScale = 16;
    static constexpr float kStarEndScale = 64;
    static constexpr float kStepSeconds = 1;

    engine::Ref<engine::Image> _highlight;
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::Image> _star;

    // The pointer loop: the trail flies to the highlight, then the star fades out, again.
    engine::Routine ShowParticle();
    void ShowStarFadeOut();
    // Stops the loop and its tweens and hides the highlight, the trail and the mask.
    void ClearTutorial();
    void CheckShowTutorial() {}

    void OnDisable() override;

  private:
    void StartLoop();

    engine::Tween _moveTween;
    engine::Sequence _starSequence;
};
