#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text form of save files: compact JSON (no spaces, no line breaks), object members in the
// order they were inserted (use nlohmann::ordered_json).
//
// Numbers: integers are written as integers. Every floating-point number is a game float (32
// bits) even though nlohmann holds it as a double: it is narrowed to float, rounded to at most
// 7 significant digits with trailing zeros dropped, and always shows that it is a float:
//   1 -> 1.0   0.35 -> 0.35   -1 -> -1.0   100 -> 100.0   123456.789 -> 123456.8
// Magnitudes of 1E+07 and above or below 1E-04 use an exponent with a sign and at least two
// digits: 1E+07, 1.5E-05, 1E-10. JSON has no NaN or infinity; such a value (or one outside the
// float range) is written as 0.0 and logged.
//
// Strings are escaped as JSON requires (", \, control characters); other UTF-8 is kept as is.
// A string that is not valid UTF-8 is logged and its bad bytes replaced by U+FFFD.
class SaveJson {
  public:
    static std::string Write(const nlohmann::ordered_json& value);
    static void Write(const nlohmann::ordered_json& value, std::string& out);

    // Parses JSON text. Never throws: a syntax error or invalid UTF-8 gives nothing, with the
    // parser's message in `error` when it is given.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text,
                                                       std::string* error = nullptr);
};

}  // namespace engine
