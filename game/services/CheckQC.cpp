/*
 * Decides at start-up whether ads run, from a stored switch that the remote configuration can
 * overwrite. Awake seeds the switch and subscribes to the remote configuration signal; the first
 * answer starts the consent flow, whose callbacks lead to OnConsentDone, PauseGame or ResumeGame.
 * The switch is read only once consent is done, so it reflects what has been stored by then.
 */
#include "game/services/CheckQC.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "game/data/GameContext.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/MediationManager.h"
#include "game/services/QM_Data.h"
#include "game/services/QM_Utils.h"
#include "game/services/ServiceSettings.h"

namespace QuillmereSDK {
CheckQC* CheckQC::Instance() {
    return engine::Services::FindCurrent<CheckQC>();
}

void CheckQC::Awake() {
    engine::Services::PutCurrent<CheckQC>(this);
    const ServiceSettings* settings = ServiceSettings::Get();
    // Without settings the switch counts as on.
    _isEnableQC = settings ? settings->isEnableQC : true;
    if (GameContext* context = GameContext::Current()) {
        engine::PreferenceStore& prefs = context->Prefs();
        // The build setting is the first run's value; later runs keep what the remote
        // configuration wrote.
        if (prefs.GetInt(kRemoteCheckQC, 0) != 1) {
            prefs.SetInt(kHienQC, QM_Utils::BoolToInt(_isEnableQC));
            prefs.SetInt(kRemoteCheckQC, 1);
        }
    }
    // The signal and the consent flow can outlive this component, so their callbacks hold a Ref
    // and test it before each call.
    engine::Ref<CheckQC> self(this);
    _subscription = CloudServiceManager::OnRemoteConfigFetched().Connect([self](bool ok) {
        if (self) {
            self->OnRemoteConfigFetched(ok);
        }
    });
}

void CheckQC::OnDestroy() {
    _subscription.Disconnect();
}

bool CheckQC::CheckCondition() const {
    return QM_Data::GetBoolData(kHienQC);
}

void CheckQC::OnRemoteConfigFetched(bool ok) {
    // One start can bring several answers: after a failed first fetch CloudServiceManager emits
    // false and may emit true later. Disconnecting first keeps the consent flow to one run. The
    // result itself is only logged, since a failed fetch leaves a usable stored value.
    _subscription.Disconnect();
    QM_Utils::Log(std::string("Check QC Receive firebase result ") + (ok ? "True" : "False"),
                  engine::LogLevel::Info);
    ConsentManager* consent = ConsentManager::Instance();
    if (!consent) {
        QM_Utils::Log("Check QC: no consent manager; ads stay off", engine::LogLevel::Warning);
        return;
    }
    engine::Ref<CheckQC> self(this);
    consent->InitConsent(
        [self] {
            if (self) {
                self->OnConsentDone();
            }
        },
        [self] {
            if (self) {
                self->PauseGame();
            }
        },
        [self] {
            if (self) {
                self->ResumeGame();
            }
        });
}

void CheckQC::OnConsentDone() {
    if (!CheckCondition()) {
        QM_Utils::Log("Check QC Done, value f", engine::LogLevel::Info);
        return;
    }
    QM_Utils::Log("Check QC Done, value t", engine::LogLevel::Info);
    if (MediationManager* mediation = MediationManager::Instance()) {
        mediation->InitializeMediation();
    }
    ConsentManager::SetIsDoneConsent(true);
}

void CheckQC::PauseGame() {
    if (stopLoading) {
        stopLoading();
    }
    // Time scale 0 holds scaled game time while the consent form is up; ResumeGame sets it to 1,
    // not to an earlier value.
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->SetTimeScale(0);
    }
}

void CheckQC::ResumeGame() {
    if (extendLoading) {
        extendLoading(kResumeExtraSeconds);
    }
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->SetTimeScale(1);
    }
}

}  // namespace QuillmereSDK
