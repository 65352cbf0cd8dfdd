#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/services/AnalyticsParameter.h"

namespace QuillmereSDK {

// The outside services that receive what the player does: the analytics service and the
// attribution service. The desktop build writes them to a file (JsonLinesEventService); tests
// record them.
class EventService {
  public:
    virtual ~EventService() = default;
    virtual void LogAnalyticsEvent(const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SendAttributionEvent(const std::string& name,
                                      const std::map<std::string, std::string>& values) = 0;
};

}  // namespace QuillmereSDK
