/*
 * Turns each analytics or attribution event into a JSON object and appends it to one file held
 * open for the object's lifetime. Both send methods build their fields in the same order, add the
 * calendar time and hand the text to WriteLine, which does all the writing. If the file could not
 * be opened, events are dropped without further messages.
 */
#include "game/services/JsonLinesEventService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace QuillmereSDK {
namespace {

// Gives an empty text when no engine is current, so an event sent then still has its time field.
std::string CalendarTime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Calendar().Now().ToString() : std::string();
}

}  // namespace

JsonLinesEventService::JsonLinesEventService(const std::filesystem::path& path)
    : _path(path.string()) {
    _file = std::fopen(_path.c_str(), "wb");
    if (!_file) {
        engine::Log::Error("Could not open the events file " + _path + ".");
    }
}

JsonLinesEventService::~JsonLinesEventService() {
    if (_file) {
        std::fclose(_file);
    }
}

void JsonLinesEventService::WriteLine(const std::string& line) {
    if (!_file) {
        return;
    }
    // The chain stops at the first failure, so a short write skips the newline and the flush, and
    // a failed line logs one error.
    if (std::fwrite(line.data(), 1, line.size(), _file) != line.size() ||
        std::fputc('\n', _file) == EOF || std::fflush(_file) != 0) {
        engine::Log::Error("Could not write to the events file " + _path + ".");
    }
}

void JsonLinesEventService::LogAnalyticsEvent(const std::string& name,
                                              const std::vector<AnalyticsParameter>& parameters) {
    // The ordered type keeps insertion order; plain nlohmann::json would sort the keys by name.
    nlohmann::ordered_json line;
    line["channel"] = "analytics";
    line["name"] = name;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value)) {
            values[parameter.name] = *text;
        } else {
            // std::get throws if the value is not a double, so a further kind of parameter value
            // would need its own branch.
            values[parameter.name] = std::get<double>(parameter.value);
        }
    }
    line["parameters"] = std::move(values);
    line["time"] = CalendarTime();
    // An indent of -1 keeps the object on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonLinesEventService::SendAttributionEvent(const std::string& name,
                                                 const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line;
    line["channel"] = "attribution";
    line["name"] = name;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // The map yields its entries sorted by key, which becomes their order in the line.
    for (const auto& [key, value] : values) {
        object[key] = value;
    }
    line["parameters"] = std::move(object);
    line["time"] = CalendarTime();
    WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace QuillmereSDK
