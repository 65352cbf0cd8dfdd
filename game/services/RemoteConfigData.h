#pragma once
#include <cstdint>
#include <string>

namespace QuillmereSDK {

// The type of a remote value, which fixes how its default is read and how it is stored.
enum class DATA_TYPE : int32_t { NUMBER = 0, BOOLEAN = 1, STRING = 2, JSON = 3 };

// One declared remote key: the key (also its preference key), its type and its built-in
// default as text.
struct RemoteConfigData {
    std::string VariableName;
    DATA_TYPE Type = DATA_TYPE::NUMBER;
    std::string DefaultValue;
};

}  // namespace QuillmereSDK
