/*
 * Reads preset outfits in two stages: ParseList takes the records from the JSON array, then
 * ParseItems splits each record's text into number pairs. Errors stay local: a bad pair costs that
 * pair, and a bad record becomes an empty set in its place.
 */
#include "game/data/ItemSetConfigData.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/data/Configs.h"
#include "game/data/JsonFields.h"

namespace {

// Succeeds when the whole text is one number that fits an int: "12" passes, while "12a", "+12" and
// " 12" fail. A leading minus is accepted, so callers check the sign themselves. On failure out
// may already have changed: "12a" leaves 12 in it.
bool ParseDecimal(std::string_view text, int& out) {
    if (text.empty()) {
        return false;
    }
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

void ItemSetConfigData::ParseItems(std::string_view where) {
    // Emptied first, so parsing again replaces the pairs instead of adding to them.
    ArrItem.clear();
    std::string_view rest = StrArrItem;
    while (true) {
        const size_t comma = rest.find(',');
        // Without a comma the length is npos and the piece is all that remains. "3-12,5-7" gives
        // "3-12", stored as {3, 12}, then "5-7", stored as {5, 7}. A trailing comma leaves one
        // empty piece, which is logged as malformed.
        const std::string_view piece = rest.substr(0, comma);
        // Splits at the first dash. In "3--5" the second part reads as -5 and fails the range
        // test; in "-3-5" the first part is empty and fails to parse.
        const size_t dash = piece.find('-');
        int category = 0;
        int number = 0;
        if (dash == std::string_view::npos || !ParseDecimal(piece.substr(0, dash), category) ||
            !ParseDecimal(piece.substr(dash + 1), number) || category < 0 ||
            category >= Configs::ITEM_TYPE_COUNT || number < 0 || number > 99) {
            engine::Log::Warning("Item set " + std::to_string(Id) + " of " + std::string(where) +
                                 " has the malformed pair \"" + std::string(piece) +
                                 "\"; skipped.");
        } else {
            ArrItem.push_back({category, number});
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
}

std::vector<ItemSetConfigData> ItemSetConfigData::ParseList(std::string_view text,
                                                            std::string_view where) {
    std::vector<ItemSetConfigData> result;
    std::optional<JsonFields::Json> doc = JsonFields::Parse(text, where);
    if (!doc) {
        return result;
    }
    if (!doc->is_array()) {
        engine::Log::Warning(std::string(where) + " is not a JSON array; no item sets.");
        return result;
    }
    for (size_t i = 0; i < doc->size(); ++i) {
        const JsonFields::Json& entry = (*doc)[i];
        const std::string at = "item set " + std::to_string(i) + " of " + std::string(where);
        ItemSetConfigData data;
        if (!entry.is_object()) {
            // Kept as an empty set: list positions are item-set indices.
            engine::Log::Warning("The " + at + " is not an object; it is an empty set.");
        } else {
            data.Id = JsonFields::Int(entry, "Id", at);
            data.StrArrItem = JsonFields::String(entry, "StrArrItem", at);
            // An empty text would count as one malformed pair in ParseItems, so a set without
            // items is kept from logging a warning.
            if (!data.StrArrItem.empty()) {
                data.ParseItems(where);
            }
        }
        result.push_back(std::move(data));
    }
    return result;
}
