#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading members of tables, remote values and save files, all of which come from outside:
// a missing member gives the field's zero value; a member of the wrong type gives the zero
// value too and is logged with where it was found, so a bad value never travels further.
struct JsonFields {
    using Json = nlohmann::ordered_json;

    // Parses text; nothing (logged with `where`) when it is not JSON.
    static std::optional<Json> Parse(std::string_view text, std::string_view where);
    // Parses text that must be an object; nothing (logged) otherwise.
    static std::optional<Json> ParseObject(std::string_view text, std::string_view where);

    // An integer in the int range (a number with a fraction or out of range is logged).
    static std::optional<int> AsInt(const Json& value);
    static int Int(const Json& object, std::string_view member, std::string_view where);
    static float Float(const Json& object, std::string_view member, std::string_view where);
    static bool Bool(const Json& object, std::string_view member, std::string_view where);
    static std::string String(const Json& object, std::string_view member, std::string_view where);
    // The integers of an array member; entries that are not integers are logged and skipped.
    static std::vector<int> IntArray(const Json& object, std::string_view member,
                                     std::string_view where);
    static std::vector<int> IntArray(const Json& array, std::string_view where);
    // The member's value when the object has it, else null.
    static const Json* Member(const Json& object, std::string_view member);
};
