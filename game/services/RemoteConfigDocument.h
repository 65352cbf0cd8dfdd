#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace QuillmereSDK {

// The document the remote configuration serves: one JSON object of key to value.
class RemoteConfigDocument {
  public:
    // Deeper nesting than this is refused before parsing: no remote value needs it, and the
    // parser recurses once per level.
    static constexpr int kMaxDepth = 32;

    // The object, or nothing with the reason in `error` (not JSON, too deep, not an object).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
};

}  // namespace QuillmereSDK
