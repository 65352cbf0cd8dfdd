/*
 * Converts doll colours from packed 24-bit hex numbers and into eight-digit hex text, and blends
 * them; Shade builds on Mix.
 */
#include "tools/contentgen/DollColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen {

DollColor DollColor::Hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

DollColor DollColor::Mix(const DollColor& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

DollColor DollColor::Shade(double amount) const {
    const DollColor violet{0.36, 0.22, 0.42, a};
    DollColor d{r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    // An amount of 0.6 keeps 40% of each channel, then moves 21% of the way to violet.
    return d.Mix(violet, amount * 0.35).Alpha(a);
}

std::string DollColor::ToHex() const {
    auto byte = [](double v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    // Eight digits and the terminator; byte clamps, so no channel needs a third digit.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace contentgen
