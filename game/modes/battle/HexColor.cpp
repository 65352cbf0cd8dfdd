/*
 * Turns colour text into float channels by stripping the markers, checking the remaining digits
 * and then reading them in pairs. "0xFF8000" becomes FF8000, which gives red 1, green 128/255,
 * blue 0 and alpha 1.
 */
#include "game/modes/battle/HexColor.h"

#include <string>

#include "engine/core/Log.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

engine::Color hexToColor(std::string_view hex) {
    std::string digits;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') {
            continue;
        }
        // The x is skipped together with its 0; otherwise that 0 would be counted as a colour
        // digit.
        if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
            ++i;
            continue;
        }
        digits += hex[i];
    }
    bool valid = digits.size() == 6 || digits.size() == 8;
    // Every digit is checked before the pairs are read, as HexDigit's -1 would otherwise enter the
    // channel arithmetic.
    for (char c : digits) {
        valid = valid && HexDigit(c) >= 0;
    }
    if (!valid) {
        engine::Log::Warning("The colour \"" + std::string(hex) +
                             "\" is not 6 or 8 hexadecimal digits; white is used.");
        return engine::Color{1, 1, 1, 1};
    }
    auto channel = [&](size_t at) {
        return static_cast<float>(HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1])) / 255.0f;
    };
    return engine::Color{channel(0), channel(2), channel(4),
                         digits.size() == 8 ? channel(6) : 1.0f};
}
