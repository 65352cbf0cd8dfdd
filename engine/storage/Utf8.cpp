/*
 * Walks the text from lead byte to lead byte, rebuilding the code point of each multi-byte
 * sequence so that its value can be checked as well as its shape. The first bad sequence ends the
 * walk with false; empty text is valid.
 */
#include "engine/storage/Utf8.h"

#include <cstdint>

namespace engine {

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        std::uint32_t codePoint = 0;
        std::uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        // Tested before the loop below reads p[i], so a sequence cut off by the end of the text is
        // not read past it.
        if (end - p < length) {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        // Overlong forms fail here: C0 80 decodes to 0, below the two-byte minimum of 0x80.
        if (codePoint < minimum || codePoint > 0x10FFFF) {
            return false;
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            return false;
        }
        p += length;
    }
    return true;
}

}  // namespace engine
