#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace QuillmereSDK {

// The ad switch of the start-up: seeds "hien_qc" from the build setting on the first run,
// waits for the first remote configuration answer, runs the consent flow, and starts the ad
// mediation layer when "hien_qc" reads true.
class CheckQC : public engine::Component {
  public:
    static constexpr const char* kRemoteCheckQC = "remote_check_qc";
    static constexpr const char* kHienQC = "hien_qc";
    // The loading screen gets this many more seconds after a consent form.
    static constexpr float kResumeExtraSeconds = 10.0f;

    static CheckQC* Instance();

    // The loading screen's side of the pause and resume callbacks, wired by the layer that
    // owns the loading screen: stop its progress, and give it `seconds` more.
    std::function<void()> stopLoading;
    std::function<void(float seconds)> extendLoading;

    void Awake() override;
    void OnDestroy() override;

    // True when "hien_qc" reads true.
    bool CheckCondition() const;

  private:
    void OnRemoteConfigFetched(bool ok);
    void OnConsentDone();
    void PauseGame();
    void ResumeGame();

    bool _isEnableQC = true;
    engine::Connection _subscription;
};

}  // namespace QuillmereSDK
