/*
 * Numbers the battle themes from 0 without gaps, so that a value can serve directly as a table
 * index.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The battle themes, one per battle background.
enum class Scenario : int32_t {
    BEACH = 0,
    CAFE = 1,
    CASUAL = 2,
    FANTASY = 3,
    FUTURE = 4,
    GYM = 5,
    NIGHT_CLUB = 6,
    PARK = 7,
    PARTY = 8,
    SCHOOL = 9,
};

std::string_view EnumName(Scenario value);
std::optional<Scenario> ParseScenario(std::string_view name);
