#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

// The member names of an enum as they appear in save files (an enum value is written as its
// member name; a dictionary keyed by an enum becomes an object keyed by member names).
// Build one with MakeEnumNames and check it at compile time:
//
//   inline constexpr auto kDollTypeNames =
//       engine::MakeEnumNames<DollType>("DollType", {{DollType::GIRL, "GIRL"},
//                                                     {DollType::BOY, "BOY"}});
//   static_assert(kDollTypeNames.IsConsistent());
template <typename E, std::size_t N>
class EnumNames {
  public:
    constexpr EnumNames(std::string_view typeName, const std::array<EnumName<E>, N>& entries)
        : _typeName(typeName), _entries(entries) {}

    // The member name, or "" for a value the table does not list.
    constexpr std::string_view Name(E value) const {
        for (const auto& entry : _entries) {
            if (entry.value == value) {
                return entry.name;
            }
        }
        return {};
    }

    constexpr std::optional<E> Parse(std::string_view name) const {
        for (const auto& entry : _entries) {
            if (entry.name == name) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

    // Parse for outside input: an unknown name is logged with where it was found, and the
    // caller skips the entry.
    std::optional<E> ParseOrLog(std::string_view name, std::string_view where) const {
        auto value = Parse(name);
        if (!value) {
            Log::Warning("Unknown " + std::string(_typeName) + " name \"" + std::string(name) +
                         "\" in " + std::string(where) + "; skipped.");
        }
        return value;
    }

    // True when no value and no name appears twice and no name is empty.
    constexpr bool IsConsistent() const {
        for (std::size_t i = 0; i < N; ++i) {
            if (_entries[i].name.empty()) {
                return false;
            }
            for (std::size_t j = i + 1; j < N; ++j) {
                if (_entries[i].value == _entries[j].value) {
                    return false;
                }
                if (_entries[i].name == _entries[j].name) {
                    return false;
                }
            }
        }
        return true;
    }

    constexpr std::string_view TypeName() const { return _typeName; }
    constexpr const std::array<EnumName<E>, N>& Entries() const { return _entries; }
    static constexpr std::size_t Size() { return N; }

  private:
    std::string_view _typeName;
    std::array<EnumName<E>, N> _entries;
};

template <typename E, std::size_t N>
constexpr EnumNames<E, N> MakeEnumNames(std::string_view typeName,
                                        const EnumName<E> (&entries)[N]) {
    return EnumNames<E, N>(typeName, std::to_array(entries));
}

}  // namespace engine
