#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace QuillmereSDK {

// Small conversions and the log of the service layer.
class QM_Utils {
  public:
    static constexpr std::string_view kLogPrefix = "====> Quillmere SDK: ";

    // Writes kLogPrefix + message: at warning level for Warning, at information level for an
    // ordinary entry (Info), and at error level for every other level.
    static void Log(std::string_view message, engine::LogLevel type = engine::LogLevel::Info);
    static bool IntToBool(int input) { return input == 1; }
    static int BoolToInt(bool input) { return input ? 1 : 0; }
    // True exactly when the lower-cased input is "true".
    static bool StringToBool(std::string_view input);
};

}  // namespace QuillmereSDK
