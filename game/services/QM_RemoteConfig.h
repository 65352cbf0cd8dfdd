#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "game/services/RemoteConfigData.h"

namespace QuillmereSDK {

// The content asset that declares every remote key with its type and default, in the order the
// fetched values are copied.
struct QM_RemoteConfig {
    static constexpr const char* kResourcePath = "RemoteConfig/RemoteConfigData";

    std::vector<RemoteConfigData> Data;

    // The first declaration of the key (exact, case-sensitive), or null.
    const RemoteConfigData* Find(std::string_view key) const;

    // Reads {"Data":[{"VariableName":..,"Type":"NUMBER",..,"DefaultValue":".."}]}. Entries
    // without a name or with an unknown type are logged and skipped; nothing when the text is
    // not such an object.
    static std::optional<QM_RemoteConfig> Parse(std::string_view text);
    // From the content's resource; nothing (logged) when it is missing or unreadable.
    static std::optional<QM_RemoteConfig> Load();
};

}  // namespace QuillmereSDK
