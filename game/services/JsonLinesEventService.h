#pragma once
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/services/EventService.h"

namespace QuillmereSDK {

// Writes every event as one line of compact JSON, flushed at once so that a killed run keeps
// what it sent:
//   {"channel":"analytics","name":"ad_impression","parameters":{"value":0.01},"time":"..."}
// channel is "analytics" or "attribution"; parameters is an object in the order given (numbers
// as numbers, texts as strings); time is the game calendar's "yyyy-MM-ddTHH:mm:ss".
class JsonLinesEventService final : public EventService {
  public:
    // Starts the file afresh; IsOpen() is false (and the failure logged) when it can't be made.
    explicit JsonLinesEventService(const std::filesystem::path& path);
    ~JsonLinesEventService() override;
    JsonLinesEventService(const JsonLinesEventService&) = delete;
    JsonLinesEventService& operator=(const JsonLinesEventService&) = delete;

    bool IsOpen() const { return _file != nullptr; }

    void LogAnalyticsEvent(const std::string& name,
                           const std::vector<AnalyticsParameter>& parameters) override;
    void SendAttributionEvent(const std::string& name,
                              const std::map<std::string, std::string>& values) override;

  private:
    void WriteLine(const std::string& line);

    std::FILE* _file = nullptr;
    std::string _path;
};

}  // namespace QuillmereSDK
