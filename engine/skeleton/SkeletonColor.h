/*
 * Multiplies tints component by component and turns hex text into a colour. Parsing collects the
 * channels in a local array and writes the result only once every digit has been accepted, which
 * is how a failed parse leaves the caller's colour alone.
 */
#pragma once
#include <string_view>

namespace engine {

// A straight (non-premultiplied) RGBA colour with components in 0..1.
struct SkeletonColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    SkeletonColor operator*(const SkeletonColor& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
    bool operator==(const SkeletonColor&) const = default;

    // Reads "rrggbbaa" or "rrggbb" (opaque) hex; false on anything else, leaving out untouched.
    static bool ParseHex(std::string_view text, SkeletonColor& out) {
        // Both accepted lengths are even, so text[i + 1] below stays in range.
        if (text.size() != 6 && text.size() != 8) {
            return false;
        }
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i < text.size(); i += 2) {
            const int hi = HexDigit(text[i]);
            const int lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) {
                return false;
            }
            // Two digits make 0..255, scaled to 0..1: "80" is 8 * 16 + 0 = 128, about 0.502. With
            // six digits channels[3] keeps its initial 1.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

  private:
    static int HexDigit(char ch) {
        if (ch >= '0' && ch <= '9') {
            return ch - '0';
        }
        if (ch >= 'a' && ch <= 'f') {
            return ch - 'a' + 10;
        }
        if (ch >= 'A' && ch <= 'F') {
            return ch - 'A' + 10;
        }
        return -1;
    }
};

}  // namespace engine
