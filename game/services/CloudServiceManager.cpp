#include "game/services/CloudServiceManager.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/storage/JsonLimits.h"
#include "game/data/GameContext.h"
#include "game/data/RemoteLimits.h"
#include "game/services/EventService.h"
#include "game/services/QM_Utils.h"
#include "game/services/SDKManager.h"

namespace QuillmereSDK {
namespace {

bool RefuseJson(const std::string& key, const std::string& why) {
    QM_Utils::Log("The fetched value of remote key " + key + " " + why +
                      "; it is not stored and the earlier value stays.",
                  engine::LogLevel::Warning);
    return false;
}

}  // namespace

bool CloudServiceManager::IsReady() {
    return Exists() && Instance()->_isReady;
}

void CloudServiceManager::SetIsReady(bool ready) {
    if (CloudServiceManager* manager = Instance()) {
        manager->_isReady = ready;
    }
}

bool CloudServiceManager::IsDoneRemote() {
    return Exists() && Instance()->_isDoneRemote;
}

void CloudServiceManager::SetIsDoneRemote(bool done) {
    if (CloudServiceManager* manager = Instance()) {
        manager->_isDoneRemote = done;
    }
}

void CloudServiceManager::OnAnalyticsReady() {
    CloudServiceManager* manager = Instance();
    if (!manager) {
        return;
    }
    manager->_isReady = true;
    manager->StartLoggingEventTemp();
}

void CloudServiceManager::Awake() {
    _isReady = false;
    // A self-made instance would otherwise go with the loading scene, and every later event
    // would be lost with it.
    if (!Object().Parent()) {
        Object().MarkPersistent();
    }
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
    for (const std::string& name : pending) {
        SDKManager::AddTrackingEvent(name);
    }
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

bool CloudServiceManager::StoreFetchedValue(const RemoteConfigData& declaration,
                                            const nlohmann::json& value) {
    GameContext* context = GameContext::Current();
    if (!context) {
        return false;
    }
    engine::PreferenceStore& prefs = context->Prefs();
    const std::string& key = declaration.VariableName;
    switch (declaration.Type) {
        case DATA_TYPE::NUMBER:
            if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                value.get<int64_t>() <= INT32_MAX) {
                prefs.SetInt(key, static_cast<int>(value.get<int64_t>()));
                return true;
            }
            break;
        case DATA_TYPE::BOOLEAN:
            if (value.is_boolean()) {
                prefs.SetInt(key, QM_Utils::BoolToInt(value.get<bool>()));
                return true;
            }
            if (value.is_string()) {
                prefs.SetInt(key,
                             QM_Utils::BoolToInt(QM_Utils::StringToBool(value.get<std::string>())));
                return true;
            }
            break;
        case DATA_TYPE::STRING:
            if (value.is_string()) {
                prefs.SetString(key, value.get<std::string>());
                return true;
            }
            break;
        case DATA_TYPE::JSON: {
            // Writing a document out walks it recursively, and whatever is stored is parsed
            // again at every start: a deep or huge value is refused here, once.
            std::string text;
            if (value.is_object() || value.is_array()) {
                if (engine::JsonLimits::DocumentTooDeep(value)) {
                    return RefuseJson(key, "nests deeper than " +
                                               std::to_string(engine::JsonLimits::kMaxDepth) +
                                               " levels");
                }
                text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            } else if (value.is_string()) {
                text = value.get<std::string>();
                if (engine::JsonLimits::TooDeep(text)) {
                    return RefuseJson(key, "nests deeper than " +
                                               std::to_string(engine::JsonLimits::kMaxDepth) +
                                               " levels");
                }
                if (!nlohmann::json::accept(text)) {
                    break;
                }
            } else {
                break;
            }
            if (text.size() > RemoteLimits::kMaxJsonValueBytes) {
                return RefuseJson(
                    key, "is " + std::to_string(text.size()) + " bytes, more than the " +
                             std::to_string(RemoteLimits::kMaxJsonValueBytes) + " the game reads");
            }
            prefs.SetString(key, text);
            return true;
        }
    }
    QM_Utils::Log("The fetched value of remote key " + key +
                      " is not of its declared type; the "
                      "earlier value stays.",
                  engine::LogLevel::Warning);
    return false;
}

}  // namespace QuillmereSDK
