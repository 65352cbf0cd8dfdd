#pragma once
#include <string_view>

namespace engine {

// Strict UTF-8 check: rejects overlong forms, surrogates, code points above U+10FFFF and
// truncated sequences. U+0000 is valid.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
