/*
 * Runs the consent step of a run as a single coroutine. InitConsent stores three callbacks and
 * starts RunConsent, which takes its answer from ServiceSettings and either calls the go-ahead
 * callback or withholds it. The settled flag is raised on each way out, after any callback has
 * returned, while the done flag is left to whoever calls SetIsDoneConsent.
 */
#include "game/services/ConsentManager.h"

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "game/services/QM_Utils.h"
#include "game/services/ServiceSettings.h"

namespace QuillmereSDK {
namespace {
PerRun<bool> gIsDoneConsent{false};
PerRun<bool> gIsConsentSettled{false};
// The consent back end answers its update request after a moment, as a real one does.
constexpr double kUpdateSeconds = 0.1;
}  // namespace

ConsentManager* ConsentManager::Instance() {
    return engine::Services::FindCurrent<ConsentManager>();
}

bool ConsentManager::IsDoneConsent() {
    return gIsDoneConsent.Get();
}

void ConsentManager::SetIsDoneConsent(bool done) {
    gIsDoneConsent.Set(done);
}

bool ConsentManager::IsConsentSettled() {
    return gIsConsentSettled.Get();
}

void ConsentManager::SetIsConsentSettled(bool settled) {
    gIsConsentSettled.Set(settled);
}

void ConsentManager::Awake() {
    engine::Services::PutCurrent<ConsentManager>(this);
}

void ConsentManager::InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                                 std::function<void()> resumeFunc) {
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    // The callbacks are stored first because the routine reads them from the members, not from
    // arguments.
    StartRoutine(RunConsent());
}

void ConsentManager::PauseGame() {
    if (_pauseFunc) {
        _pauseFunc();
    }
}

void ConsentManager::ResumeGame() {
    if (_resumeFunc) {
        _resumeFunc();
    }
}

engine::Routine ConsentManager::RunConsent() {
    const ServiceSettings* settings = ServiceSettings::Get();
    // Without settings the flow acts as if no form were needed, so the callback still runs.
    const ConsentAnswer answer = settings ? settings->consent : ConsentAnswer::NoFormNeeded;
    if (settings && settings->consentDebug) {
        QM_Utils::Log("Consent requested as for a test device in the European Economic Area",
                      engine::LogLevel::Info);
    }
    // Real seconds: the pause callback stops game time while the form is up.
    co_await engine::WaitRealSeconds(kUpdateSeconds);
    if (answer == ConsentAnswer::UpdateFails) {
        QM_Utils::Log("Consent information update failed", engine::LogLevel::Warning);
        if (_callback) {
            _callback();
        }
        SetIsConsentSettled(true);
        co_return;
    }
    // Runs even when no form is needed; pause and resume then follow each other with no wait
    // between.
    PauseGame();
    if (answer != ConsentAnswer::NoFormNeeded) {
        co_await engine::WaitRealSeconds(settings ? settings->consentFormSeconds : 0.0);
    }
    // Resuming comes before the refusal check, since a refusal returns early and would otherwise
    // leave the game paused.
    ResumeGame();
    if (answer == ConsentAnswer::Refused) {
        QM_Utils::Log("Consent refused; ads may not be requested", engine::LogLevel::Info);
        SetIsConsentSettled(true);
        co_return;
    }
    if (_callback) {
        _callback();
    }
    SetIsConsentSettled(true);
}

}  // namespace QuillmereSDK
