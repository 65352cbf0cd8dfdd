/*
 * Brings up the analytics and remote configuration services and holds back events logged before
 * analytics is ready. Start-up begins once the component has started and EnableStartup has been
 * called, then goes through the posted dependency check to InitServices, which sends the waiting
 * events and starts a fetch. FetchComplete always leads to a second fetch in GetRemoteConfig,
 * after which Activate merges the values and CopyToPreferences writes the declared ones to the
 * preferences. Listeners hear the outcome through OnRemoteConfigFetched and then read the
 * preferences, not this class.
 */
#include "game/services/CloudServiceManager.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/storage/JsonLimits.h"
#include "game/data/GameContext.h"
#include "game/data/RemoteLimits.h"
#include "game/services/EventService.h"
#include "game/services/QM_Data.h"
#include "game/services/QM_Utils.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceSettings.h"

namespace QuillmereSDK {
namespace {
// Both signals live outside the component, so listeners can connect through the static accessors
// without holding an instance.
PerRun<engine::Signal<>> gServicesInitSuccess;
PerRun<engine::Signal<bool>> gRemoteConfigFetched;

// Runs fn on the manager on the main thread, unless it has gone meanwhile.
template <class Fn>
auto Guarded(CloudServiceManager* manager, Fn fn) {
    // The callback owns a copy of fn and a Ref instead of the raw pointer, so it may be kept
    // longer than the manager lives. The lambda is not mutable, so fn must be callable as const.
    return [ref = engine::Ref<CloudServiceManager>(manager), fn = std::move(fn)](auto&&... args) {
        if (CloudServiceManager* alive = ref.Get()) {
            fn(*alive, std::forward<decltype(args)>(args)...);
        }
    };
}

// The constant false lets StoreFetchedValue log and refuse in one return, without also reaching
// its general warning about the declared type.
bool RefuseJson(const std::string& key, const std::string& why) {
    QM_Utils::Log("The fetched value of remote key " + key + " " + why +
                      "; it is not stored and the earlier value stays.",
                  engine::LogLevel::Warning);
    return false;
}

}  // namespace

engine::Signal<>& CloudServiceManager::onServicesInitSuccess() {
    return gServicesInitSuccess.Get();
}

engine::Signal<bool>& CloudServiceManager::OnRemoteConfigFetched() {
    return gRemoteConfigFetched.Get();
}

bool CloudServiceManager::IsReady() {
    // Exists() is asked first, so a query made while there is no manager answers false without
    // calling Instance().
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
    // The flag goes up before the queue is sent: an event that came back through LogEvent while it
    // was still false would be queued again.
    manager->_isReady = true;
    manager->StartLoggingEventTemp();
}

void CloudServiceManager::Awake() {
    _isReady = false;
    // One built on its own before the first scene (by a test world or a tool) would otherwise
    // go with the loading scene, and every later event would be lost with it.
    if (!Object().Parent()) {
        Object().MarkPersistent();
    }
}

// Works on either side of Start. Called earlier, it only sets the flag and Start begins the work;
// called later, it begins the work itself. The early return keeps repeated calls from starting
// everything twice.
void CloudServiceManager::EnableStartup() {
    if (_runStartup) {
        return;
    }
    _runStartup = true;
    if (HasStarted()) {
        BeginStartup();
    }
}

void CloudServiceManager::Start() {
    if (_runStartup) {
        BeginStartup();
    }
}

void CloudServiceManager::BeginStartup() {
    // IsReady starts false with the component (Awake); it is not cleared here, so a test or
    // tool that made the analytics service ready by hand keeps it so.
    if (RemoteConfig()) {
        QM_Utils::Log("Remote Config setup success", engine::LogLevel::Info);
    } else {
        QM_Utils::Log("Remote Config not set", engine::LogLevel::Warning);
    }
    // The platform dependency check answers asynchronously, as the real services do.
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Post(
            Guarded(this, [](CloudServiceManager& self) { self.OnDependenciesChecked(); }));
    }
}

void CloudServiceManager::OnDependenciesChecked() {
    const ServiceSettings* settings = ServiceSettings::Get();
    // Missing settings count as available dependencies. Any other status ends the start-up here:
    // the manager is not made ready, so logged events stay queued, and no fetch is made.
    if (settings && settings->dependencies != DependencyStatus::Available) {
        QM_Utils::Log("Could not resolve all service dependencies: Missing",
                      engine::LogLevel::Warning);
        return;
    }
    InitServices();
    LogSession();
    if (!onServicesInitSuccess().Empty()) {
        onServicesInitSuccess().Emit();
    }
}

void CloudServiceManager::InitServices() {
    _isReady = true;
    StartLoggingEventTemp();
    // This default only reaches _activeValues through Activate. CopyToPreferences does not store
    // it until some fetch has succeeded.
    _inCodeDefaults["draw_theme"] = 1;
    Activate();
    _sessionTimeoutMinutes = kSessionTimeoutMinutes;
    QM_Utils::Log("Fetching data...", engine::LogLevel::Info);
    RemoteConfigFetcher::Get()->Fetch(
        Request(), Guarded(this, [](CloudServiceManager& self, RemoteFetchResult result) {
            self.FetchComplete(std::move(result));
        }));
}

// Repeats the fetch without the rest of InitServices. It takes the same path through
// FetchComplete, so it also makes the second fetch.
void CloudServiceManager::FetchRemoteData() {
    RemoteConfigFetcher::Get()->Fetch(
        Request(), Guarded(this, [](CloudServiceManager& self, RemoteFetchResult result) {
            self.FetchComplete(std::move(result));
        }));
}

RemoteFetchRequest CloudServiceManager::Request() const {
    RemoteFetchRequest request;
    // Without settings the request keeps the default limits and source of its own type.
    if (const ServiceSettings* settings = ServiceSettings::Get()) {
        request.source = settings->remoteConfigSource;
        request.offline = settings->offline;
        request.timeoutMs = settings->fetchTimeoutMs;
        request.maxRedirects = settings->fetchMaxRedirects;
        request.maxBytes = settings->fetchMaxBytes;
    }
    return request;
}

void CloudServiceManager::FetchComplete(RemoteFetchResult result) {
    if (!result.ok) {
        // Listeners are told of the failure before the second attempt starts, and
        // CopyToPreferences may still emit true for the same start. A listener that must act once
        // has to disconnect on the first answer, as CheckQC does.
        OnRemoteConfigFetched().Emit(false);
        // The one line a failed fetch leaves: the stored and declared values stay in force.
        QM_Utils::Log(
            "Fetch failed (" + result.error + "); the stored and declared remote values stay.",
            engine::LogLevel::Warning);
    } else {
        _fetchedValues = std::move(result.values);
        _hasFetched = true;
        Activate();
        engine::Engine* engine = engine::Engine::Current();
        const std::string when = engine ? engine->Calendar().Now().ToString() : std::string();
        QM_Utils::Log("Remote data loaded and ready (last fetch time " + when + ").",
                      engine::LogLevel::Info);
    }
    GetRemoteConfig();
}

void CloudServiceManager::GetRemoteConfig() {
    QM_Utils::Log("==========> Get Remote Config", engine::LogLevel::Info);
    RemoteConfigFetcher::Get()->Fetch(
        Request(), Guarded(this, [](CloudServiceManager& self, RemoteFetchResult result) {
            // Whatever the second attempt brought, the service's values are activated; a
            // failed attempt keeps what the first one fetched.
            if (result.ok) {
                self._fetchedValues = std::move(result.values);
                self._hasFetched = true;
            }
            self.Activate();
            self.CopyToPreferences();
        }));
}

void CloudServiceManager::Activate() {
    // The merge starts from the defaults each time, and fetched values win. If draw_theme is
    // fetched as 0 it replaces the default 1; if a later fetch leaves the key out, it is 1 again,
    // because each successful fetch replaces _fetchedValues as a whole.
    _activeValues = _inCodeDefaults;
    for (const auto& [key, value] : _fetchedValues.items()) {
        _activeValues[key] = value;
    }
}

void CloudServiceManager::CopyToPreferences() {
    const QM_RemoteConfig* config = RemoteConfig();
    if (!config) {
        QM_Utils::Log("Remote Config not set", engine::LogLevel::Warning);
        return;
    }
    // This loop only warns. Undeclared keys are never stored, because the loop below walks the
    // declarations and not the fetched values.
    for (const auto& [key, value] : _fetchedValues.items()) {
        if (!config->Find(key)) {
            QM_Utils::Log("The served remote key " + key + " is not declared; skipped.",
                          engine::LogLevel::Warning);
        }
    }
    for (const RemoteConfigData& declaration : config->Data) {
        const std::string& key = declaration.VariableName;
        // Only keys the service holds a value for are written: a start that never reached the
        // server must not wipe the declared defaults with empty values. Nor, without an answer
        // from the server, with the in-code defaults, over what an earlier run fetched.
        auto it = _activeValues.find(key);
        // The order of the tests matters: StoreFetchedValue does the writing, so it comes last,
        // and the iterator is dereferenced only after the check against end(). A refused value
        // skips the success log but not the remaining declarations.
        if (!_hasFetched || it == _activeValues.end() || !StoreFetchedValue(declaration, *it)) {
            continue;
        }
        // The logged values are read back from the preferences, so they show what was stored: a
        // fetched 2.9 for a NUMBER appears as 2.
        switch (declaration.Type) {
            case DATA_TYPE::BOOLEAN:
                QM_Utils::Log("Remote Config fetch success! variable: " + key + ", value: " +
                                  (QM_Data::GetBoolData(key) ? "True" : "False") + ", type Boolean",
                              engine::LogLevel::Info);
                break;
            case DATA_TYPE::NUMBER:
                QM_Utils::Log("Remote Config fetch success! variable: " + key + ", value: " +
                                  std::to_string(QM_Data::GetIntData(key)) + ", type Number",
                              engine::LogLevel::Info);
                break;
            case DATA_TYPE::STRING:
            case DATA_TYPE::JSON:
                QM_Utils::Log(
                    "Remote Config fetch success! variable: " + key +
                        ", value: " + QM_Data::GetStringData(key).value_or("") +
                        (declaration.Type == DATA_TYPE::STRING ? ", type String" : ", type Json"),
                    engine::LogLevel::Info);
                break;
        }
    }
    // Emitted after all writes, so listeners can read the new values at once. _isDoneRemote is set
    // afterwards, so a listener should not rely on IsDoneRemote() inside its callback.
    OnRemoteConfigFetched().Emit(true);
    _isDoneRemote = true;
}

void CloudServiceManager::LogSession() {
    for (int minutes : kSessionMinutes) {
        StartRoutine(SessionTimer(minutes));
    }
}

// The minutes are taken by value and so stay in the coroutine's frame across the wait. A value of
// 5 waits 300 seconds and then sends "session_5m".
engine::Routine CloudServiceManager::SessionTimer(int minutes) {
    co_await engine::WaitSeconds(minutes * 60.0);
    SDKManager::AddTrackingEvent("session_" + std::to_string(minutes) + "m");
}

void CloudServiceManager::SendToAnalytics(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
    // With no context or no event service the event is dropped without a log line; only LogEvent
    // queues, and only while _isReady is false.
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
    // The queue is moved into a local before sending, so an event queued during the loop cannot
    // invalidate the iteration, and a second call does not send the same names again. Names go out
    // in the order they were logged.
    std::vector<std::string> pending;
    pending.swap(_pendingEvents);
    for (const std::string& name : pending) {
        SDKManager::AddTrackingEvent(name);
    }
}

const QM_RemoteConfig* CloudServiceManager::RemoteConfig() {
    // Loaded on first use, once content is there; a run without content keeps asking.
    if (!_remoteConfigLoaded && engine::Resources::Current()) {
        // Set before loading, so a load that yields nothing is not tried again by this manager.
        // The returned pointer refers to a member and must not be kept longer than the manager.
        _remoteConfigLoaded = true;
        _remoteConfig = QM_RemoteConfig::Load();
    }
    return _remoteConfig ? &*_remoteConfig : nullptr;
}

const RemoteConfigData* CloudServiceManager::GetRemoteConfigData(std::string_view key) {
    const QM_RemoteConfig* config = RemoteConfig();
    return config ? config->Find(key) : nullptr;
}

// Returns true only when a preference was written. A value that does not fit its declared type
// breaks out of the switch to the shared warning at the end, while a JSON value that is too deep
// or too long returns through RefuseJson with its own message.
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
            // The range is checked at 64 bits before narrowing: 3000000000 does not fit, is not a
            // float either, and ends at the warning with the earlier value kept.
            if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                value.get<int64_t>() <= INT32_MAX) {
                prefs.SetInt(key, static_cast<int>(value.get<int64_t>()));
                return true;
            }
            // A number with decimals is truncated toward zero, as long as that fits an int.
            if (value.is_number_float()) {
                const double truncated = std::trunc(value.get<double>());
                // Checked before the cast, because converting a double outside the range of int is
                // undefined behaviour. -2.9 is stored as -2.
                if (truncated >= INT32_MIN && truncated <= INT32_MAX) {
                    prefs.SetInt(key, static_cast<int>(truncated));
                    return true;
                }
            }
            break;
        case DATA_TYPE::BOOLEAN:
            // Booleans are stored as integers. A served number, even 0 or 1, is not accepted for
            // this type; a string is, with its meaning left to StringToBool.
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
            // A document may be served as real JSON or as a string holding JSON text; both end up
            // as text in the preferences. The depth is checked first in either form, before dump()
            // or the parser goes through the nesting.
            if (value.is_object() || value.is_array()) {
                if (engine::JsonLimits::DocumentTooDeep(value)) {
                    return RefuseJson(key, "nests deeper than " +
                                               std::to_string(engine::JsonLimits::kMaxDepth) +
                                               " levels");
                }
                // Written compactly. The replace handler substitutes invalid UTF-8, where the
                // default handler would throw.
                text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            } else if (value.is_string()) {
                text = value.get<std::string>();
                if (engine::JsonLimits::TooDeep(text)) {
                    return RefuseJson(key, "nests deeper than " +
                                               std::to_string(engine::JsonLimits::kMaxDepth) +
                                               " levels");
                }
                // accept() reports malformed text by returning false instead of throwing. It also
                // passes plain values, so the string "5" is stored while a bare number 5 is
                // refused below.
                if (!nlohmann::json::accept(text)) {
                    break;
                }
            } else {
                break;
            }
            // Measured in bytes on the final text, so both forms meet the same limit; a text of
            // exactly that size is still stored.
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
