/*
 * Colour lookups over fixed tables: a caller passes an index, usually a running number, and the
 * shared Pick helper wraps it into the table and converts the packed RGB value to a DollColor. No
 * state changes between calls, so an index gives the same colour each time.
 */
#include "tools/contentgen/DollPalette.h"

namespace contentgen {

namespace {
template <int N>
DollColor Pick(const uint32_t (&table)[N], int i) {
    // The double modulo keeps negative indices in range, since % keeps the sign in C++. With N =
    // 3, i = -1 gives -1, then 2, the last entry, and i = 4 gives 1.
    return DollColor::Hex(table[((i % N) + N) % N]);
}
}  // namespace

DollColor DollPalette::Pastel(int i) {
    static const uint32_t k[kPastels] = {0xffb7cf, 0xffd6a5, 0xfdffb6, 0xcaffbf, 0x9bf6ff, 0xa0c4ff,
                                         0xbdb2ff, 0xffc6ff, 0xfffffc, 0xf7c8e0, 0xb8e0d2, 0xd6c1f0,
                                         0xffe5ec, 0xc4e4ff, 0xffcfb3, 0xe8f5c8};
    return Pick(k, i);
}

DollColor DollPalette::Deep(int i) {
    static const uint32_t k[kDeeps] = {0x3d4a7a, 0x6b3f6e, 0x8a3b4f, 0x3f6b5a, 0x5a4034,
                                       0x2f3440, 0x9a5a86, 0x4f7fa8, 0xc0607a, 0x6c5a9c};
    return Pick(k, i);
}

DollColor DollPalette::Iris(int i) {
    static const uint32_t k[kIris] = {0x6fa8ff, 0xff7eb6, 0x9b7bff, 0x3fc1a8, 0xf0a23a, 0x5bc0eb,
                                      0xe05a6a, 0x88c057, 0xb07a4f, 0xc59cff, 0x4a6fd8, 0xffb347};
    return Pick(k, i);
}

DollColor DollPalette::Hair(int i) {
    static const uint32_t k[kHair] = {0xffc2d6, 0x8a5a44, 0xf7dc9c, 0x3a3042, 0xc8b6f2, 0xa8dcf0,
                                      0xf2f0f5, 0xd9684f, 0x9fe0c8, 0x5b3a2e, 0xff9fb0, 0x6c7bd0};
    return Pick(k, i);
}

DollColor DollPalette::Metal(int i) {
    static const uint32_t k[kMetals] = {0xf2c65c, 0xd9dde6, 0xf0b2a0};
    return Pick(k, i);
}

}  // namespace contentgen
