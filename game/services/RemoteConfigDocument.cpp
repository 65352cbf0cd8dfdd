#include "game/services/RemoteConfigDocument.h"

namespace QuillmereSDK {
namespace {

// The deepest nesting of arrays and objects, strings skipped.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<nlohmann::json> RemoteConfigDocument::Parse(std::string_view text,
                                                          std::string& error) {
    if (NestingDepth(text) > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object of key to value";
        return std::nullopt;
    }
    return doc;
}

}  // namespace QuillmereSDK
