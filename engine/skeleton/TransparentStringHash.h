#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Lets unordered maps keyed by std::string be searched with a string_view without building a
// temporary string (use together with std::equal_to<>).
struct TransparentStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    size_t operator()(const std::string& text) const { return (*this)(std::string_view(text)); }
    size_t operator()(const char* text) const { return (*this)(std::string_view(text)); }
};

}  // namespace engine
