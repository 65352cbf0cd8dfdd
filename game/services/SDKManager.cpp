/*
 * Forwards analytics events to the cloud service manager and attribution events to the event
 * service of the current game context. The sending methods are static and look their target up on
 * each call, so they need no instance of this class. An event whose target is absent is dropped,
 * not queued here.
 */
#include "game/services/SDKManager.h"

#include "engine/core/GameObject.h"
#include "game/data/GameContext.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/EventService.h"
#include "game/services/QM_Utils.h"
#include "game/services/ServiceSettings.h"

namespace QuillmereSDK {

void SDKManager::Awake() {
    // Only an object without a parent is marked; a child is left as it is.
    if (!Object().Parent()) {
        Object().MarkPersistent();
    }
    // Without settings the attribution host stays empty.
    if (const ServiceSettings* settings = ServiceSettings::Get()) {
        _attributionHost = settings->attributionHost;
    }
}

void SDKManager::Start() {
    // The desktop build's game-analytics and ad-revenue modules are the events file itself.
    QM_Utils::Log("Game analytics started", engine::LogLevel::Info);
    QM_Utils::Log("Attribution ad revenue module started", engine::LogLevel::Info);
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
    // Written even when no event service took the event, so this line alone does not prove that it
    // was sent.
    QM_Utils::Log("af_sendEvent " + eventName, engine::LogLevel::Info);
}

}  // namespace QuillmereSDK
