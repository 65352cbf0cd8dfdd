#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AnalyticsParameter.h"
#include "game/services/QM_RemoteConfig.h"
#include "game/shell/Singleton.h"

namespace QuillmereSDK {

// The analytics and remote configuration services. This file holds the logging side (events
// are held back as names until the analytics service is ready) and the remote key
// declarations; the service start-up brings the services up and sets the two flags.
class CloudServiceManager : public QM_Singleton<CloudServiceManager> {
  public:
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

    void Awake() override;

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
    // NUMBER as an integer, BOOLEAN as 1 or 0, STRING as its text, JSON as compact JSON text
    // (an object or array, or a text holding JSON). A value of the wrong kind is logged and
    // not stored, so the earlier value or the default stays in effect. False when not stored.
    static bool StoreFetchedValue(const RemoteConfigData& declaration, const nlohmann::json& value);

  private:
    void SendToAnalytics(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters);

    bool _isReady = false;
    bool _isDoneRemote = false;
    std::vector<std::string> _pendingEvents;
    std::optional<QM_RemoteConfig> _remoteConfig;
    bool _remoteConfigLoaded = false;
};

}  // namespace QuillmereSDK
