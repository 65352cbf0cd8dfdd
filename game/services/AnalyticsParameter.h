#pragma once
#include <string>
#include <utility>
#include <variant>

namespace QuillmereSDK {

// One parameter of an analytics event: a name and a text or a double-precision number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    AnalyticsParameter(std::string parameterName, double number)
        : name(std::move(parameterName)), value(number) {}

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace QuillmereSDK
