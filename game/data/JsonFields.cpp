/*
 * Reads JSON without throwing on bad input: each problem becomes a log line and an empty or zero
 * value. Parse and ParseObject take whole documents, Member finds one field, and the typed readers
 * build on Member. They treat an absent field as normal and return zero silently, but log a field
 * of the wrong type. The where text serves the log lines and has no effect on the result.
 */
#include "game/data/JsonFields.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/JsonLimits.h"

namespace {

void LogWrongType(std::string_view member, std::string_view where, const char* expected) {
    std::string line = "\"";
    line.append(member).append("\" of ").append(where).append(" is not ").append(expected);
    engine::Log::Warning(line + "; its zero value is used.");
}

}  // namespace

std::optional<JsonFields::Json> JsonFields::Parse(std::string_view text, std::string_view where) {
    // Judged on the raw text, so a document nested too deeply is refused before a tree is built
    // from it.
    if (engine::JsonLimits::TooDeep(text)) {
        engine::Log::Warning(std::string(where) + " nests deeper than " +
                             std::to_string(engine::JsonLimits::kMaxDepth) +
                             " levels; it is read as empty.");
        return std::nullopt;
    }
    // The null is for no parser callback, and false turns exceptions off: a syntax error gives a
    // discarded value, tested next.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        engine::Log::Warning(std::string(where) + " is not valid JSON; it is read as empty.");
        return std::nullopt;
    }
    return doc;
}

std::optional<JsonFields::Json> JsonFields::ParseObject(std::string_view text,
                                                        std::string_view where) {
    std::optional<Json> doc = Parse(text, where);
    // Valid JSON of another kind, such as [1, 2] or a bare null, is refused here, so callers can
    // look up members straight away.
    if (doc && !doc->is_object()) {
        engine::Log::Warning(std::string(where) + " is not a JSON object; it is read as empty.");
        return std::nullopt;
    }
    return doc;
}

// The pointer leads into object and is good only while that lives unchanged. A member written as
// null is found, not absent: the result points to a JSON null, which the typed readers then log as
// a wrong type.
const JsonFields::Json* JsonFields::Member(const Json& object, std::string_view member) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(member);
    return it == object.end() ? nullptr : &*it;
}

// Takes whole numbers in the int range and nothing else: 5.0 is stored as a floating-point value
// and refused, not rounded, and 3000000000 is refused as too large.
std::optional<int> JsonFields::AsInt(const Json& value) {
    if (value.is_number_integer()) {
        // Unsigned values need their own path: read as int64_t, 18446744073709551615 would turn
        // into -1 and pass the range test.
        if (value.is_number_unsigned()) {
            const auto u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return std::nullopt;
            }
            return static_cast<int>(u);
        }
        const auto i = value.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(i);
    }
    return std::nullopt;
}

int JsonFields::Int(const Json& object, std::string_view member, std::string_view where) {
    const Json* value = Member(object, member);
    if (!value) {
        return 0;
    }
    std::optional<int> i = AsInt(*value);
    if (!i) {
        LogWrongType(member, where, "an integer");
        return 0;
    }
    return *i;
}

float JsonFields::Float(const Json& object, std::string_view member, std::string_view where) {
    const Json* value = Member(object, member);
    if (!value) {
        return 0;
    }
    // Integers count as numbers too, so both 1 and 1.0 are accepted.
    if (!value->is_number()) {
        LogWrongType(member, where, "a number");
        return 0;
    }
    const double d = value->get<double>();
    // Tested before the cast, because converting a double beyond the float range is undefined:
    // 1e39 fits a double but not a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        LogWrongType(member, where, "a number in the float range");
        return 0;
    }
    return static_cast<float>(d);
}

bool JsonFields::Bool(const Json& object, std::string_view member, std::string_view where) {
    const Json* value = Member(object, member);
    if (!value) {
        return false;
    }
    // No conversion takes place: 0, 1 and "true" are wrong types and give false.
    if (!value->is_boolean()) {
        LogWrongType(member, where, "true or false");
        return false;
    }
    return value->get<bool>();
}

std::string JsonFields::String(const Json& object, std::string_view member,
                               std::string_view where) {
    const Json* value = Member(object, member);
    if (!value) {
        return {};
    }
    if (!value->is_string()) {
        LogWrongType(member, where, "a text");
        return {};
    }
    return value->get<std::string>();
}

// Bad entries are left out without a placeholder, so [4, "x", 7] gives {4, 7} and positions can
// differ from those in the document.
std::vector<int> JsonFields::IntArray(const Json& array, std::string_view where) {
    std::vector<int> result;
    if (!array.is_array()) {
        engine::Log::Warning(std::string(where) + " is not an array; it is read as empty.");
        return result;
    }
    result.reserve(array.size());
    for (const Json& entry : array) {
        if (std::optional<int> i = AsInt(entry)) {
            result.push_back(*i);
        } else {
            engine::Log::Warning("An entry of " + std::string(where) +
                                 " is not an integer; skipped.");
        }
    }
    return result;
}

std::vector<int> JsonFields::IntArray(const Json& object, std::string_view member,
                                      std::string_view where) {
    const Json* value = Member(object, member);
    // An absent list is empty without a log line; a member that is present but no array is
    // reported by the overload called below.
    if (!value) {
        return {};
    }
    // Names the member within its source, so that warnings about single entries also say which
    // list they belong to.
    std::string at = "\"";
    at.append(member).append("\" of ").append(where);
    return IntArray(*value, at);
}
