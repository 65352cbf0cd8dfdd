/*
 * Turns the declaration text into a list of typed keys and looks keys up in it. Load takes the
 * text from the engine's resources and hands it to Parse. Parse refuses the whole text when its
 * outer shape is wrong, but drops single bad entries and keeps the rest, so a config with an empty
 * list is still a success. Find then searches that list.
 */
#include "game/services/QM_RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/storage/JsonLimits.h"
#include "game/services/QM_Utils.h"

namespace QuillmereSDK {
namespace {

// The match is exact and case-sensitive: "number" gives no type, and Parse then skips the entry.
std::optional<DATA_TYPE> ParseType(const std::string& name) {
    if (name == "NUMBER") {
        return DATA_TYPE::NUMBER;
    }
    if (name == "BOOLEAN") {
        return DATA_TYPE::BOOLEAN;
    }
    if (name == "STRING") {
        return DATA_TYPE::STRING;
    }
    if (name == "JSON") {
        return DATA_TYPE::JSON;
    }
    return std::nullopt;
}

}  // namespace

const RemoteConfigData* QM_RemoteConfig::Find(std::string_view key) const {
    // The result points into Data, so it is valid only until the vector is changed or destroyed.
    for (const RemoteConfigData& data : Data) {
        if (data.VariableName == key) {
            return &data;
        }
    }
    return nullptr;
}

std::optional<QM_RemoteConfig> QM_RemoteConfig::Parse(std::string_view text) {
    // The depth is checked on the raw text, before the parser gets to recurse into it.
    if (engine::JsonLimits::TooDeep(text)) {
        QM_Utils::Log("The remote config declarations nest deeper than " +
                          std::to_string(engine::JsonLimits::kMaxDepth) + " levels; refused.",
                      engine::LogLevel::Error);
        return std::nullopt;
    }
    // The false argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // The order matters: operator[] on a const object needs an existing key, so contains must come
    // before doc["Data"].
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("Data") ||
        !doc["Data"].is_array()) {
        QM_Utils::Log("The remote config declarations are not an object with a Data array.",
                      engine::LogLevel::Error);
        return std::nullopt;
    }
    QM_RemoteConfig config;
    size_t position = 0;
    for (const nlohmann::json& entry : doc["Data"]) {
        // The position also advances for skipped entries, so the logged number is the zero-based
        // index in the Data array.
        const std::string where = "remote config declaration " + std::to_string(position++);
        if (!entry.is_object()) {
            QM_Utils::Log("The " + where + " is not an object; skipped.",
                          engine::LogLevel::Warning);
            continue;
        }
        RemoteConfigData data;
        auto name = entry.find("VariableName");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            QM_Utils::Log("The " + where + " has no VariableName; skipped.",
                          engine::LogLevel::Warning);
            continue;
        }
        data.VariableName = name->get<std::string>();
        auto type = entry.find("Type");
        std::optional<DATA_TYPE> parsed;
        if (type != entry.end() && type->is_string()) {
            parsed = ParseType(type->get<std::string>());
        }
        if (!parsed) {
            QM_Utils::Log("The remote key " + data.VariableName + " has no known Type; skipped.",
                          engine::LogLevel::Warning);
            continue;
        }
        data.Type = *parsed;
        // A missing default silently stays empty. One that is present must be quoted: 5 is logged
        // and dropped, "5" is kept.
        if (auto value = entry.find("DefaultValue"); value != entry.end()) {
            if (value->is_string()) {
                data.DefaultValue = value->get<std::string>();
            } else {
                QM_Utils::Log("The default of remote key " + data.VariableName +
                                  " is not a text; an empty default is used.",
                              engine::LogLevel::Warning);
            }
        }
        config.Data.push_back(std::move(data));
    }
    return config;
}

std::optional<QM_RemoteConfig> QM_RemoteConfig::Load() {
    engine::Resources* resources = engine::Resources::Current();
    if (!resources) {
        return std::nullopt;
    }
    std::optional<std::string> text = resources->LoadText(kResourcePath);
    if (!text) {
        return std::nullopt;
    }
    return Parse(*text);
}

}  // namespace QuillmereSDK
