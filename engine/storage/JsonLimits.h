#pragma once
#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine {

// Bounds on JSON that comes from outside (remote values, save files, tables, skeletons, atlas
// manifests). Nothing the game reads nests more than a handful of levels, but the library's
// writer and every recursive walk of a document use the call stack, so a document nested
// thousands of levels deep is refused before it is parsed, with one log line by the caller.
struct JsonLimits {
    // Our deepest documents (skeletons) nest about six levels.
    static constexpr int kMaxDepth = 64;

    // The deepest nesting of arrays and objects in `text`, brackets inside strings not
    // counted. One pass, no recursion; stops counting once past `stopAt`.
    static int NestingDepth(std::string_view text, int stopAt = kMaxDepth);
    static bool TooDeep(std::string_view text) { return NestingDepth(text) > kMaxDepth; }

    // The same for a parsed document, walked without recursion.
    template <typename JsonT>
    static int DocumentDepth(const JsonT& value, int stopAt = kMaxDepth);
    template <typename JsonT>
    static bool DocumentTooDeep(const JsonT& value) {
        return DocumentDepth(value) > kMaxDepth;
    }
};

template <typename JsonT>
int JsonLimits::DocumentDepth(const JsonT& value, int stopAt) {
    struct Open {
        const JsonT* node;
        int depth;
    };
    std::vector<Open> pending{{&value, value.is_structured() ? 1 : 0}};
    int deepest = 0;
    while (!pending.empty()) {
        const Open open = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, open.depth);
        if (deepest > stopAt) {
            return deepest;
        }
        if (!open.node->is_structured()) {
            continue;
        }
        for (const auto& child : *open.node) {
            if (child.is_structured()) {
                pending.push_back({&child, open.depth + 1});
            }
        }
    }
    return deepest;
}

}  // namespace engine
