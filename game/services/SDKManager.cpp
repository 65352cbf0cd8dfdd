#include "game/services/SDKManager.h"

#include "engine/core/GameObject.h"
#include "game/data/GameContext.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/EventService.h"
#include "game/services/QM_Utils.h"

namespace QuillmereSDK {

void SDKManager::Awake() {
    Object().MarkPersistent();
}

void SDKManager::AddTrackingEvent(const std::string& name) {
    if (CloudServiceManager* manager = CloudServiceManager::Instance()) {
        manager->LogEvent(name);
    }
}

void SDKManager::AddTrackingEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    if (CloudServiceManager* manager = CloudServiceManager::Instance()) {
        manager->LogEvent(name, parameters);
    }
}

void SDKManager::PushAFEvent(const std::string& eventName) {
    PushAFEvent(eventName, {});
}

void SDKManager::PushAFEvent(const std::string& eventName,
                             const std::map<std::string, std::string>& eventValue) {
    GameContext* context = GameContext::Current();
    if (EventService* events = context ? context->Events() : nullptr) {
        events->SendAttributionEvent(eventName, eventValue);
    }
    QM_Utils::Log("af_sendEvent " + eventName, engine::LogLevel::Info);
}

}  // namespace QuillmereSDK
