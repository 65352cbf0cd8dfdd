/*
 * Prefixes and routes the service layer's log lines by level, and compares text with "true"
 * without regard to case.
 */
#include "game/services/QM_Utils.h"

#include <cctype>

namespace QuillmereSDK {

void QM_Utils::Log(std::string_view message, engine::LogLevel type) {
    std::string line(kLogPrefix);
    line += message;
    switch (type) {
        case engine::LogLevel::Warning:
            engine::Log::Warning(line);
            break;
        case engine::LogLevel::Info:
            engine::Log::Info(line);
            break;
        default:
            engine::Log::Error(line);
            break;
    }
}

bool QM_Utils::StringToBool(std::string_view input) {
    constexpr std::string_view kTrue = "true";
    // Equal lengths keep kTrue[i] in range below and rule out "true " with a trailing space.
    if (input.size() != kTrue.size()) {
        return false;
    }
    for (size_t i = 0; i < input.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        if (std::tolower(static_cast<unsigned char>(input[i])) != kTrue[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace QuillmereSDK
