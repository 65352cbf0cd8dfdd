/*
 * Checks a served text in three steps, depth, syntax and outer type, and stops at the first that
 * fails with its reason in the error text.
 */
#include "game/services/RemoteConfigDocument.h"

#include "engine/storage/JsonLimits.h"

namespace QuillmereSDK {

std::optional<nlohmann::json> RemoteConfigDocument::Parse(std::string_view text,
                                                          std::string& error) {
    if (engine::JsonLimits::NestingDepth(text, kMaxDepth) > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // Valid JSON such as [1] or 5 still ends here.
    if (!doc.is_object()) {
        error = "not a JSON object of key to value";
        return std::nullopt;
    }
    return doc;
}

}  // namespace QuillmereSDK
