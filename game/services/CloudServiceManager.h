#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "game/services/AnalyticsParameter.h"
#include "game/services/QM_RemoteConfig.h"
#include "game/services/RemoteConfigFetcher.h"

namespace QuillmereSDK {

// The analytics and remote configuration services: the logging side (events are held back as
// names until the analytics service is ready), the remote key declarations, and the first
// link of the service start-up: dependency check, initialisation, the two fetches of the remote
// values, the copy into the preference store, the session timers.
class CloudServiceManager : public QM_Singleton<CloudServiceManager> {
  public:
    static constexpr int kSessionTimeoutMinutes = 30;
    static constexpr int kSessionMinutes[] = {2, 5, 10, 15, 20, 30};

    // False from the component's start until the start-up has initialised the analytics
    // service. Reading it never creates the component.
    static bool IsReady();
    static void SetIsReady(bool ready);
    // The fetched remote values have been copied into the preference store.
    static bool IsDoneRemote();
    static void SetIsDoneRemote(bool done);

    // What the start-up calls once the analytics service is initialised: sets IsReady, then
    // replays the held-back events (StartLoggingEventTemp).
    static void OnAnalyticsReady();

    // Raised once the services are initialised (after IsReady and the first fetch's start).
    static engine::Signal<>& onServicesInitSuccess();
    // Raised when a fetch attempt ends: false when the first fetch failed, true once values
    // have been copied.
    static engine::Signal<bool>& OnRemoteConfigFetched();

    // The instance the first scene builds runs the start-up chain when it starts; one that
    // a world built without the first scene (a test world, for its remote values) only logs and
    // reads.
    void EnableStartup();

    void Awake() override;
    void Start() override;

    // One more fetch, the same as the first.
    void FetchRemoteData();
    // The values the remote configuration service holds after its last activation: the
    // fetched document over the in-code defaults.
    const nlohmann::json& ActiveValues() const { return _activeValues; }

    // Logs the event with the analytics service when ready; otherwise keeps only its name.
    void LogEvent(const std::string& log);
    void LogEvent(const std::string& log, const std::vector<AnalyticsParameter>& parameters);
    // Sends every held-back name, in recording order, through SDKManager.AddTrackingEvent.
    void StartLoggingEventTemp();
    const std::vector<std::string>& PendingEvents() const { return _pendingEvents; }

    // The declaration of a remote key, or null when the asset is absent or lacks it.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key);
    // The whole asset in declaration order; null when it is absent.
    const QM_RemoteConfig* RemoteConfig();

    // Writes one fetched value into the preference store in the form the readers expect:
    // NUMBER as an integer (one with decimals truncated toward zero), BOOLEAN as 1 or 0, STRING as
    // its text, JSON as compact JSON text (an object or array, or a text holding JSON). A value of
    // the wrong kind is logged and not stored, so the earlier value or the default stays in effect.
    // False when not stored.
    static bool StoreFetchedValue(const RemoteConfigData& declaration, const nlohmann::json& value);

  private:
    void BeginStartup();
    void OnDependenciesChecked();
    void InitServices();
    void FetchComplete(RemoteFetchResult result);
    void GetRemoteConfig();
    void CopyToPreferences();
    void Activate();
    void LogSession();
    engine::Routine SessionTimer(int minutes);
    RemoteFetchRequest Request() const;
    void SendToAnalytics(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters);

    bool _isReady = false;
    bool _isDoneRemote = false;
    std::vector<std::string> _pendingEvents;
    std::optional<QM_RemoteConfig> _remoteConfig;
    bool _remoteConfigLoaded = false;
    bool _runStartup = false;
    // A fetch of this run has brought the server's values.
    bool _hasFetched = false;
    int _sessionTimeoutMinutes = 0;
    nlohmann::json _inCodeDefaults = nlohmann::json::object();
    nlohmann::json _fetchedValues = nlohmann::json::object();
    nlohmann::json _activeValues = nlohmann::json::object();
};

}  // namespace QuillmereSDK
