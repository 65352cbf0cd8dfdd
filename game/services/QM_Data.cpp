/*
 * Reads one remote value per call. Each typed getter first looks up the key's declaration, which
 * supplies the fallback, and then asks the preference store for the value under the same key.
 * GetJsonData passes straight through to GetStringData. Nothing is cached here, so each read sees
 * the current manager and context.
 */
#include "game/services/QM_Data.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/data/GameContext.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/QM_Utils.h"

namespace QuillmereSDK {
namespace {

const RemoteConfigData* Declaration(std::string_view key) {
    CloudServiceManager* manager = CloudServiceManager::Instance();
    const RemoteConfigData* data = manager ? manager->GetRemoteConfigData(key) : nullptr;
    if (!data) {
        QM_Utils::Log("Fetching Remote Config Data Key " + std::string(key) + " not found!",
                      engine::LogLevel::Warning);
    }
    return data;
}

// Null when no game context is current; the getters then answer with the declared default alone.
engine::PreferenceStore* Prefs() {
    GameContext* context = GameContext::Current();
    return context ? &context->Prefs() : nullptr;
}

int ParseDefaultInt(const RemoteConfigData& data) {
    int value = 0;
    const std::string& text = data.DefaultValue;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a minus sign but no plus sign, so "+12" is read from the "1" on and
    // gives 12.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12abc" stops at "a" and gives 0, as do an empty text and a
    // number too large for int.
    if (ec != std::errc() || ptr != end) {
        QM_Utils::Log("The default \"" + text + "\" of remote key " + data.VariableName +
                          " is not a decimal integer; 0 is used.",
                      engine::LogLevel::Warning);
        return 0;
    }
    return value;
}

}  // namespace

int QM_Data::GetIntData(std::string_view key) {
    const RemoteConfigData* data = Declaration(key);
    if (!data) {
        return 0;
    }
    const int fallback = ParseDefaultInt(*data);
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}

bool QM_Data::GetBoolData(std::string_view key) {
    const RemoteConfigData* data = Declaration(key);
    if (!data) {
        return false;
    }
    // The default becomes 1 or 0 so that a stored value and the fallback go through the same
    // IntToBool test.
    const int fallback = QM_Utils::StringToBool(data->DefaultValue) ? 1 : 0;
    engine::PreferenceStore* prefs = Prefs();
    return QM_Utils::IntToBool(prefs ? prefs->GetInt(key, fallback) : fallback);
}

std::optional<std::string> QM_Data::GetStringData(std::string_view key) {
    const RemoteConfigData* data = Declaration(key);
    if (!data) {
        return std::nullopt;
    }
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetString(key, data->DefaultValue) : data->DefaultValue;
}

std::optional<std::string> QM_Data::GetJsonData(std::string_view key) {
    return GetStringData(key);
}

}  // namespace QuillmereSDK
