/*
 * Turns the game's enums into the names used in stored text and turns those names back into
 * values. Category names come from the rows of CategoryTable; the other enums use arrays in which
 * a name's position is its enum value. Writing gives an empty view for a value without a name, and
 * reading gives nullopt for text that matches no name exactly, case included.
 */
#include "game/data/Configs.h"

#include "game/data/CategoryTable.h"

namespace {

// The order has to follow STATE_ITEM, because the enum value is the index: LOCK_DAILY is 3 and so
// stands fourth.
constexpr std::string_view kStateNames[] = {"LOCK_ADS", "UNLOCK", "LOCK_DIAMOND", "LOCK_DAILY",
                                            "FREE"};
constexpr std::string_view kDollNames[] = {"GIRL", "BOY"};
constexpr std::string_view kFilterNames[] = {"None", "Green", "Yellow", "Purple", "Red"};
constexpr std::string_view kTaskNames[] = {"TAKE_PHOTO", "UNLOCK_NEW_ITEM", "PLAY_BATTLE_MODE",
                                           "TAP_DOLL",   "WIN_BATTLE_MODE", "WATCH_VIDEO_ADS",
                                           "SAVE_PHOTO"};
constexpr std::string_view kCheerNames[] = {"Cute",    "Pretty", "Gorgeous",
                                            "Perfect", "Custom", "Recommend"};

template <size_t N>
std::string_view NameAt(const std::string_view (&names)[N], int32_t value) {
    // An out-of-range value is written as its number, the way an unnamed enum value shows.
    if (value < 0 || static_cast<size_t>(value) >= N) return {};
    return names[value];
}

template <class E, size_t N>
std::optional<E> Parse(const std::string_view (&names)[N], std::string_view name) {
    // The matching position becomes the enum value, so "Yellow" is found at 2 and gives
    // FilterColor::Yellow.
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view EnumName(Configs::ITEM_TYPE v) {
    const CategoryTable::Row* row = CategoryTable::Find(v);
    return row ? row->name : std::string_view();
}
std::string_view EnumName(Configs::STATE_ITEM v) {
    return NameAt(kStateNames, static_cast<int32_t>(v));
}
std::string_view EnumName(DollType v) {
    return NameAt(kDollNames, static_cast<int32_t>(v));
}
std::string_view EnumName(FilterColor v) {
    return NameAt(kFilterNames, static_cast<int32_t>(v));
}
std::string_view EnumName(TaskType v) {
    return NameAt(kTaskNames, static_cast<int32_t>(v));
}
std::string_view EnumName(CheerType v) {
    return NameAt(kCheerNames, static_cast<int32_t>(v));
}

std::optional<Configs::ITEM_TYPE> ParseItemType(std::string_view name) {
    for (const CategoryTable::Row& row : CategoryTable::Rows()) {
        if (row.name == name) return row.type;
    }
    return std::nullopt;
}
std::optional<FilterColor> ParseFilterColor(std::string_view name) {
    return Parse<FilterColor>(kFilterNames, name);
}
std::optional<DollType> ParseDollType(std::string_view name) {
    return Parse<DollType>(kDollNames, name);
}

std::optional<Configs::ITEM_TYPE> ItemTypeFromInt(long long value) {
    // The range is tested on the wide number, before the cast. Narrowed to 32 bits first,
    // 4294967296 would turn into 0 and pass as SKIN.
    if (value < 0 || value >= Configs::ITEM_TYPE_COUNT) return std::nullopt;
    return static_cast<Configs::ITEM_TYPE>(value);
}
