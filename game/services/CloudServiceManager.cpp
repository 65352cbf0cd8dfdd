#include "game/services/CloudServiceManager.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/data/GameContext.h"
#include "game/services/EventService.h"
#include "game/services/SDKManager.h"

namespace QuillmereSDK {

bool CloudServiceManager::IsReady() {
    return Exists() && Instance()->_isReady;
}

void CloudServiceManager::SetIsReady(bool ready) {
    if (CloudServiceManager* manager = Instance()) manager->_isReady = ready;
}

bool CloudServiceManager::IsDoneRemote() { return Exists() && Instance()->_isDoneRemote; }

void CloudServiceManager::SetIsDoneRemote(bool done) {
    if (CloudServiceManager* manager = Instance()) manager->_isDoneRemote = done;
}

void CloudServiceManager::OnAnalyticsReady() {
    CloudServiceManager* manager = Instance();
    if (!manager) return;
    manager->_isReady = true;
    manager->StartLoggingEventTemp();
}

void CloudServiceManager::Awake() {
    _isReady = false;
    // A self-made instance would otherwise go with the loading scene, and every later event
    // would be lost with it.
    if (!Object().Parent()) Object().MarkPersistent();
}

void CloudServiceManager::SendToAnalytics(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
    GameContext* context = GameContext::Current();
    if (EventService* events = context ? context->Events() : nullptr) {
        events->LogAnalyticsEvent(name, parameters);
    }
}

void CloudServiceManager::LogEvent(const std::string& log) {
    if (_isReady) {
        SendToAnalytics(log, {});
    } else {
        _pendingEvents.push_back(log);
    }
}

void CloudServiceManager::LogEvent(const std::string& log,
                                   const std::vector<AnalyticsParameter>& parameters) {
    if (_isReady) {
        SendToAnalytics(log, parameters);
    } else {
        _pendingEvents.push_back(log);
    }
}

void CloudServiceManager::StartLoggingEventTemp() {
    std::vector<std::string> pending;
    pending.swap(_pendingEvents);
    for (const std::string& name : pending) SDKManager::AddTrackingEvent(name);
}

const QM_RemoteConfig* CloudServiceManager::RemoteConfig() {
    // Loaded on first use, once content is there; a run without content keeps asking.
    if (!_remoteConfigLoaded && engine::Resources::Current()) {
        _remoteConfigLoaded = true;
        _remoteConfig = QM_RemoteConfig::Load();
    }
    return _remoteConfig ? &*_remoteConfig : nullptr;
}

const RemoteConfigData* CloudServiceManager::GetRemoteConfigData(std::string_view key) {
    const QM_RemoteConfig* config = RemoteConfig();
    return config ? config->Find(key) : nullptr;
}

}  // namespace QuillmereSDK
