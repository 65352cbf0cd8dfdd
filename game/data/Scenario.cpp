/*
 * Converts battle themes to names and back through one table that the enum value indexes.
 */
#include "game/data/Scenario.h"

#include <array>

namespace {
// Entry i names the enumerator of value i, so both must change together.
constexpr std::array<std::string_view, 10> kNames = {
    "BEACH", "CAFE", "CASUAL", "FANTASY", "FUTURE", "GYM", "NIGHT_CLUB", "PARK", "PARTY", "SCHOOL"};
}

std::string_view EnumName(Scenario value) {
    const auto index = static_cast<size_t>(value);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<Scenario> ParseScenario(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<Scenario>(i);
        }
    }
    return std::nullopt;
}
