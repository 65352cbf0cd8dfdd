/*
 * Turns a JSON tree into compact save text and parses such text back. Writing goes through
 * AppendValue, which walks the tree recursively and hands strings and numbers to the Append
 * helpers; they all add to one string owned by the caller, so nothing is joined afterwards.
 * Parsing checks nesting depth first and then lets nlohmann do the work, turning its exceptions
 * into an empty result.
 */
#include "engine/storage/SaveJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/JsonLimits.h"
#include "engine/storage/Utf8.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Appends the shortest form of at most 7 significant digits, "%.7G" style, with ".0" when the
// digits alone would read as an integer.
void AppendFloat(float value, std::string& out) {
    // 32 bytes are ample for a sign, 7 digits, a point and an exponent or leading zeros, so the
    // error code of to_chars needs no check.
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::general, 7);
    // Digits alone would be parsed back as an integer. 100 comes out as "100" and gains ".0"; 1e7
    // comes out as "1e+07", becomes "1E+07" and already counts as marked.
    bool hasMark = false;
    for (char* c = buffer.data(); c != result.ptr; ++c) {
        if (*c == 'e') {
            *c = 'E';
        }
        if (*c == '.' || *c == 'E') {
            hasMark = true;
        }
    }
    out.append(buffer.data(), result.ptr);
    if (!hasMark) {
        out += ".0";
    }
}

void AppendGameFloat(double value, std::string& out) {
    // The range is checked on the double, before the cast in AppendFloat's argument, because
    // converting an out-of-range double to float is undefined. 1e39 is finite as a double but
    // still ends up as 0.0.
    const bool representable =
        std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
    if (!representable) {
        Log::Warning("A save file value " + std::to_string(value) +
                     " is not a finite float; it was written as 0.0.");
        out += "0.0";
        return;
    }
    AppendFloat(static_cast<float>(value), out);
}

void AppendString(const std::string& text, std::string& out) {
    if (!IsValidUtf8(text)) {
        Log::Warning("A save file string is not valid UTF-8; its bad bytes were replaced.");
        // dump adds the quotes and escapes itself, so this path must return before the manual
        // quoting below.
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <typename Integer>
void AppendInteger(Integer value, std::string& out) {
    // The longest 64-bit values take 20 characters, sign included. to_chars writes no terminator,
    // so the append must stop at result.ptr.
    std::array<char, 24> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// Recursion goes as deep as the value is nested. Object keys pass through AppendString like any
// other string, and empty containers give {} or [].
void AppendValue(const Json& value, std::string& out) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                AppendString(key, out);
                out += ':';
                AppendValue(member, out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) {
                    out += ',';
                }
                first = false;
                AppendValue(element, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            AppendString(value.get_ref<const std::string&>(), out);
            break;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            AppendInteger(value.get<std::int64_t>(), out);
            break;
        // Kept apart from the signed case so that values above the int64 maximum don't turn
        // negative.
        case Json::value_t::number_unsigned:
            AppendInteger(value.get<std::uint64_t>(), out);
            break;
        case Json::value_t::number_float:
            AppendGameFloat(value.get<double>(), out);
            break;
        case Json::value_t::binary:
            Log::Warning("A save file value holds binary data, which JSON cannot; wrote null.");
            out += "null";
            break;
        case Json::value_t::null:
        case Json::value_t::discarded:
            out += "null";
            break;
    }
}

}  // namespace

std::string SaveJson::Write(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, out);
    return out;
}

// Appends to `out` without clearing it, so text already there stays in front.
void SaveJson::Write(const nlohmann::ordered_json& value, std::string& out) {
    AppendValue(value, out);
}

std::optional<nlohmann::ordered_json> SaveJson::Parse(std::string_view text, std::string* error) {
    // Runs on the raw text, before the parser builds a tree from it. On success `error` is left
    // untouched, so callers should judge by the returned optional.
    if (JsonLimits::TooDeep(text)) {
        if (error) {
            *error = "nested deeper than " + std::to_string(JsonLimits::kMaxDepth) + " levels";
        }
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

}  // namespace engine
