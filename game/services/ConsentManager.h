#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace QuillmereSDK {

// The consent flow. The desktop build's consent back end is local: a setting
// (ServiceSettings::consent) chooses its answer, and a form, when one is "shown", takes
// ServiceSettings::consentFormSeconds of real time while the game is paused.
class ConsentManager : public engine::Component {
  public:
    // The component, set when it is created; null before and once it has been destroyed.
    static ConsentManager* Instance();
    // False at the start of every run; once set it stays set for the run.
    static bool IsDoneConsent();
    static void SetIsDoneConsent(bool done);
    // The consent flow has ended this run, whichever way: ads allowed, refused, the update
    // failed. Unlike IsDoneConsent it does not say whether the ads started.
    static bool IsConsentSettled();
    static void SetIsConsentSettled(bool settled);

    void Awake() override;

    // Requests a consent information update, then: on failure the callback at once; on
    // success the pause callback, the form if one is required, the resume callback, and the
    // callback unless the player refused.
    void InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                     std::function<void()> resumeFunc);
    void PauseGame();
    void ResumeGame();

  private:
    engine::Routine RunConsent();

    std::function<void()> _callback;
    std::function<void()> _pauseFunc;
    std::function<void()> _resumeFunc;
};

}  // namespace QuillmereSDK
