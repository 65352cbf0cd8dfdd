/*
 * Scans JSON text once, tracking open brackets and whether the scan is inside a string, so the
 * depth is known without parsing. Malformed text gets a count as well, not an error.
 */
#include "engine/storage/JsonLimits.h"

namespace engine {

int JsonLimits::NestingDepth(std::string_view text, int stopAt) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash covers just the next character, so an escaped quote doesn't end the
            // string and a bracket after it still isn't counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                ++depth;
                if (depth > deepest) {
                    deepest = depth;
                    if (deepest > stopAt) {
                        return deepest;
                    }
                }
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's to report; they never add depth.
                depth = depth > 0 ? depth - 1 : 0;
                break;
            default:
                break;
        }
    }
    return deepest;
}

}  // namespace engine
