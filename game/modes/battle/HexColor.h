#pragma once
#include <string_view>

#include "engine/core/Math.h"

// Reads a colour text: "0x" and "#" removed, then RRGGBB or RRGGBBAA in hexadecimal digits.
// Any other text gives opaque white and a log line.
engine::Color hexToColor(std::string_view hex);
