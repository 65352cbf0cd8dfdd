#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/services/EventService.h"

namespace testing_support {

// Keeps every analytics and attribution event in the order it arrived.
class RecordingEventService final : public QuillmereSDK::EventService {
  public:
    struct Event {
        std::string channel;  // "analytics" or "attribution"
        std::string name;
        std::vector<QuillmereSDK::AnalyticsParameter> parameters;
        std::map<std::string, std::string> values;
    };

    void LogAnalyticsEvent(
        const std::string& name,
        const std::vector<QuillmereSDK::AnalyticsParameter>& parameters) override {
        events.push_back({"analytics", name, parameters, {}});
    }
    void SendAttributionEvent(const std::string& name,
                              const std::map<std::string, std::string>& values) override {
        events.push_back({"attribution", name, {}, values});
    }

    // The names that reached one channel, in order.
    std::vector<std::string> Names(const std::string& channel = "analytics") const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            if (event.channel == channel) names.push_back(event.name);
        }
        return names;
    }

    std::vector<Event> events;
};

}  // namespace testing_support
