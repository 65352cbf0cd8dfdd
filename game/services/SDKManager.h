#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/services/AnalyticsParameter.h"

namespace QuillmereSDK {

// The entry point for analytics events (to the analytics service, held back until it is
// ready) and attribution events (to the attribution service at once).
class SDKManager : public QM_Singleton<SDKManager> {
  public:
    static void AddTrackingEvent(const std::string& name);
    static void AddTrackingEvent(const std::string& name,
                                 const std::vector<AnalyticsParameter>& parameters);
    static void PushAFEvent(const std::string& eventName);
    static void PushAFEvent(const std::string& eventName,
                            const std::map<std::string, std::string>& eventValue);

    void Awake() override;
    void Start() override;
    const std::string& AttributionHost() const { return _attributionHost; }

  private:
    std::string _attributionHost;
};

}  // namespace QuillmereSDK
