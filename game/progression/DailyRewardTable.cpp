/*
 * Turns the calendar's JSON into a table sorted by day. Load fetches the text and passes it to
 * Parse, which reads the cards, then the final set, and returns a usable table whatever the input:
 * a bad entry is logged and left out, and a missing set is replaced. ReadType and ReadNumber do
 * the field checks for both lists and give nothing when the entry must be dropped.
 */
#include "game/progression/DailyRewardTable.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/JsonFields.h"

namespace {
// Valid days are 0 to kDays - 1. The warning in Parse spells out 0-6, so the two change together.
constexpr int kDays = 7;
constexpr int kDefaultSetNumber = 14;

std::optional<Configs::ITEM_TYPE> ReadType(const JsonFields::Json& entry, const std::string& at) {
    const std::string name = JsonFields::String(entry, "itemType", at);
    std::optional<Configs::ITEM_TYPE> type = ParseItemType(name);
    if (!type) engine::Log::Warning(at + " has the unknown category \"" + name + "\"; skipped.");
    return type;
}

// Zero is a valid number; a missing, unreadable or negative one gives nothing.
std::optional<int> ReadNumber(const JsonFields::Json& entry, const std::string& at) {
    const JsonFields::Json* value = JsonFields::Member(entry, "itemIndex");
    std::optional<int> number = value ? JsonFields::AsInt(*value) : std::nullopt;
    if (!number || *number < 0) {
        engine::Log::Warning(at + " has no item number of 0 or more; skipped.");
        return std::nullopt;
    }
    return number;
}
}  // namespace

// The pointer leads into listDailyReward, so it ends when that vector grows or is sorted. Parse
// uses it only as a test for a taken day.
const DailyRewardTable::Card* DailyRewardTable::CardOf(int rewardDay) const {
    for (const Card& card : listDailyReward) {
        if (card.rewardDay == rewardDay) return &card;
    }
    return nullptr;
}

DailyRewardTable DailyRewardTable::Parse(std::string_view text, std::string_view where) {
    DailyRewardTable table;
    // The pointers cards, set and entry lead into doc, so it must live as long as they are read.
    // Without a document both lists stay unread and the default set below still applies.
    std::optional<JsonFields::Json> doc = JsonFields::ParseObject(text, where);
    const JsonFields::Json* cards = doc ? JsonFields::Member(*doc, "listDailyReward") : nullptr;
    if (doc && (!cards || !cards->is_array())) {
        engine::Log::Warning(std::string(where) + " has no listDailyReward array; no cards.");
    }
    if (cards && cards->is_array()) {
        for (size_t i = 0; i < cards->size(); ++i) {
            const std::string at = "card " + std::to_string(i) + " of " + std::string(where);
            const JsonFields::Json& entry = (*cards)[i];
            if (!entry.is_object()) {
                engine::Log::Warning(at + " is not an object; skipped.");
                continue;
            }
            const JsonFields::Json* dayValue = JsonFields::Member(entry, "rewardDay");
            const std::optional<int> day = dayValue ? JsonFields::AsInt(*dayValue) : std::nullopt;
            // The first accepted card of a day wins. A card dropped for its category or number
            // does not take its day, so a later card for that day can still fill it.
            if (!day || *day < 0 || *day >= kDays || table.CardOf(*day)) {
                engine::Log::Warning(at + " has no new day 0-6; skipped.");
                continue;
            }
            const std::optional<Configs::ITEM_TYPE> type = ReadType(entry, at);
            // The number is read only after a good category, so a bad entry is logged once and not
            // twice.
            const std::optional<int> number = type ? ReadNumber(entry, at) : std::nullopt;
            if (type && number) table.listDailyReward.push_back({*day, *type, *number});
        }
    }
    const JsonFields::Json* set = doc ? JsonFields::Member(*doc, "finalSet") : nullptr;
    // A missing or wrongly typed finalSet passes silently here and is reported below as an empty
    // set. Unlike days, repeated set items are kept.
    if (set && set->is_array()) {
        for (size_t i = 0; i < set->size(); ++i) {
            const std::string at = "set item " + std::to_string(i) + " of " + std::string(where);
            const JsonFields::Json& entry = (*set)[i];
            if (!entry.is_object()) {
                engine::Log::Warning(at + " is not an object; skipped.");
                continue;
            }
            const std::optional<Configs::ITEM_TYPE> type = ReadType(entry, at);
            const std::optional<int> number = type ? ReadNumber(entry, at) : std::nullopt;
            if (type && number) table.finalSet.push_back({*type, *number});
        }
    }
    // One readable item is enough to keep the default out; it replaces an empty set and does not
    // fill up a short one.
    if (table.finalSet.empty()) {
        engine::Log::Warning(std::string(where) +
                             " has no readable final set; the choker and outfit 14 are given.");
        table.finalSet = {{Configs::ITEM_TYPE::CHOKER, kDefaultSetNumber},
                          {Configs::ITEM_TYPE::OUTFIT, kDefaultSetNumber}};
    }
    // Days 3, 0, 5 become 0, 3, 5. Days are unique by now, so no two cards compare as equal.
    std::sort(table.listDailyReward.begin(), table.listDailyReward.end(),
              [](const Card& a, const Card& b) { return a.rewardDay < b.rewardDay; });
    return table;
}

DailyRewardTable DailyRewardTable::Load() {
    engine::Resources* resources = engine::Resources::Current();
    std::optional<std::string> text = resources ? resources->LoadText(kResourcePath) : std::nullopt;
    if (!text) {
        // Built in steps: GCC 12 misreads the inlined concatenation as out of bounds.
        std::string message = "There is no ";
        message += kResourcePath;
        message += "; the calendar has no cards.";
        engine::Log::Warning(message);
        // An empty object takes the normal path: no cards, and the default set of choker and
        // outfit 14.
        return Parse("{}", kResourcePath);
    }
    return Parse(*text, kResourcePath);
}
