#pragma once
#include <cstdio>
#include <string>

namespace contentgen {

// Item numbers and sprite indices are written with two digits ("05", "12").
inline std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace contentgen
