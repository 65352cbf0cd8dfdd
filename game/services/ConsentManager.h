#pragma once
#include "engine/core/Component.h"

namespace QuillmereSDK {

// The consent flow's component. For now it carries only the flag the loading screen waits on;
// the consent flow itself (InitConsent and the pause and resume callbacks) comes with the
// service start-up, which calls SetIsDoneConsent(true) once consent is settled and the ad
// mediation SDK has been started.
class ConsentManager : public engine::Component {
  public:
    // The component, set when it is created; null before and once it has been destroyed.
    static ConsentManager* Instance();
    // False at the start of every run; once set it stays set for the run.
    static bool IsDoneConsent();
    static void SetIsDoneConsent(bool done);

    void Awake() override;
};

}  // namespace QuillmereSDK
