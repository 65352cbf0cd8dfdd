#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace QuillmereSDK {

// Remote values by key. A key must be declared in the remote config asset; its value is the
// one the start-up copied into the preference store under the same key, else the declared
// default. Reading an undeclared key (or without the asset) logs a warning and gives 0, false
// or no text.
class QM_Data {
  public:
    static int GetIntData(std::string_view key);
    // The stored integer is exactly 1; the default is true when declared "true" in any case.
    static bool GetBoolData(std::string_view key);
    static std::optional<std::string> GetStringData(std::string_view key);
    // As GetStringData; the caller parses the JSON and treats no text as empty.
    static std::optional<std::string> GetJsonData(std::string_view key);
};

}  // namespace QuillmereSDK
