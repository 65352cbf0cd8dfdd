/*
 * Works out and stores the lock digit of each catalogue position. ReadLockLists turns the remote
 * table into item numbers per category, DailyPositions gives the daily item as a position, and
 * Rebuild merges both with the previous string into a new one. Holds and Swap then read or change
 * a single digit. The JSON functions carry the finished strings, and the new-item marks, to and
 * from the save file. Item numbers and catalogue positions are different things throughout: the
 * number comes from the preview's name, the position from its place in the preview list.
 */
#include "game/data/LockStates.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "game/data/CategoryTable.h"
#include "game/data/DataCenter.h"
#include "game/data/RemoteLimits.h"

using ITEM_TYPE = Configs::ITEM_TYPE;
using STATE_ITEM = Configs::STATE_ITEM;

namespace LockStates {
namespace {

// An enum can hold a value outside its enumerators after a cast, so the number itself is checked.
bool IsCategory(ITEM_TYPE itemType) {
    return ItemTypeFromInt(static_cast<int>(itemType)).has_value();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Shared by both save-file readers; an empty result tells them to skip that entry and go on with
// the next.
std::optional<ITEM_TYPE> CategoryKey(const std::string& key, const char* where) {
    std::optional<ITEM_TYPE> type = ParseItemType(key);
    if (!type) {
        engine::Log::Warning("The save file " + std::string(where) +
                             " names the unknown category \"" + key + "\"; skipped.");
    }
    return type;
}

}  // namespace

// Gives a single character only while the state's value is 0 to 9, which the strings rely on for
// one character per position.
char Digit(STATE_ITEM state) {
    return static_cast<char>('0' + static_cast<int>(state));
}

// A null or empty string and a position past its end all count as not holding the state, without a
// log. That lets Rebuild ask about previews that an older, shorter string doesn't cover.
bool Holds(const std::string* text, int itemIndex, STATE_ITEM state) {
    if (!text || text->empty() || itemIndex < 0 || static_cast<size_t>(itemIndex) >= text->size()) {
        return false;
    }
    return (*text)[static_cast<size_t>(itemIndex)] == Digit(state);
}

// Works on a copy, so the caller has to store the result. The length never changes, which keeps
// the other positions in place.
std::string Swap(const std::string& tempData, int itemIndex, STATE_ITEM itemState) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= tempData.size()) {
        engine::Log::Warning("SwapData: position " + std::to_string(itemIndex) +
                             " is outside a lock-state string of " +
                             std::to_string(tempData.size()) + " items; nothing changed.");
        return tempData;
    }
    std::string result = tempData;
    result[static_cast<size_t>(itemIndex)] = Digit(itemState);
    return result;
}

void ReadLockLists(LockLists& dataSave, const std::string& nameData, const Json& dataJson) {
    // Cleared before any check, so a missing or malformed member leaves no lists from an earlier
    // read; Rebuild takes an absent list as locking nothing.
    dataSave.clear();
    const Json* lists = JsonFields::Member(dataJson, nameData);
    if (!lists) {
        return;
    }
    const std::string where = "\"" + nameData + "\" of the remote value list_item_lock";
    if (!lists->is_array()) {
        engine::Log::Warning(where + " is not an array; no items are locked by it.");
        return;
    }
    if (lists->size() > static_cast<size_t>(Configs::ITEM_TYPE_COUNT)) {
        engine::Log::Warning(where + " has " + std::to_string(lists->size()) +
                             " categories; those after the 23rd are ignored.");
    }
    const size_t count = std::min(lists->size(), static_cast<size_t>(Configs::ITEM_TYPE_COUNT));
    for (size_t c = 0; c < count; ++c) {
        const std::string at = where + " category " + std::to_string(c);
        std::vector<int> items = JsonFields::IntArray((*lists)[c], at);
        // Each item is looked up once per catalogue position, so a long list costs every start.
        if (items.size() > RemoteLimits::kMaxLockedItemsPerCategory) {
            engine::Log::Warning(
                at + " lists " + std::to_string(items.size()) + " items; those after the " +
                std::to_string(RemoteLimits::kMaxLockedItemsPerCategory) + "th are ignored.");
            items.resize(RemoteLimits::kMaxLockedItemsPerCategory);
        }
        // An empty list is added too, because the place in dataSave is the category number and
        // leaving one out would shift the later categories.
        dataSave.push_back(std::move(items));
    }
}

int PositionOfNumber(ITEM_TYPE itemType, int itemNameIndex, DollType dollType) {
    DataCenter* content = DataCenter::Instance();
    if (!content) {
        return 0;
    }
    const DataCenter::SpriteList& previews = content->GetPreview(itemType, dollType);
    for (size_t p = 0; p < previews.size(); ++p) {
        // A preview without a number never compares equal, so it is passed over.
        if (DataCenter::ItemNumberOf(previews[p]->name) == itemNameIndex) {
            return static_cast<int>(p);
        }
    }
    // The same value as a match on the first preview, so callers can't tell the two apart. Rebuild
    // tests for item number 0 before the daily positions, so a first preview numbered 0 stays free
    // even then.
    return 0;
}

std::vector<int> DailyPositions(ITEM_TYPE itemType, bool isLockDataGirl, DollType dollType) {
    if (!isLockDataGirl) {
        return {};
    }
    const CategoryTable::Row* row = CategoryTable::Find(itemType);
    // A dailyItemNumber of 0 means that the category has no daily item.
    if (!row || row->dailyItemNumber == 0) {
        return {};
    }
    return {PositionOfNumber(itemType, row->dailyItemNumber, dollType)};
}

// Builds one digit per preview, the first matching rule deciding. With previews numbered 0, 1, 2,
// 3, daily position 1, ads number 2 and no previous string, the states are FREE, LOCK_DAILY,
// LOCK_ADS, FREE. An empty result can mean a bad category, no content or no previews.
std::string Rebuild(ITEM_TYPE itemType, const std::vector<int>& lstIndexDailyLock,
                    const LockLists& lstIndexAdsLock, const LockLists& lstIndexDiamondLock,
                    DollType dollType, const std::string* current) {
    if (!IsCategory(itemType)) {
        engine::Log::Warning("RandomLockItem: category " +
                             std::to_string(static_cast<int>(itemType)) + " is not 0-22.");
        return {};
    }
    const auto c = static_cast<size_t>(itemType);
    // Static, so that the references below still point to a living list when the category has none
    // of its own.
    static const std::vector<int> kNone;
    const std::vector<int>& ads = c < lstIndexAdsLock.size() ? lstIndexAdsLock[c] : kNone;
    const std::vector<int>& diamond =
        c < lstIndexDiamondLock.size() ? lstIndexDiamondLock[c] : kNone;
    DataCenter* content = DataCenter::Instance();
    if (!content) {
        return {};
    }
    const DataCenter::SpriteList& previews = content->GetPreview(itemType, dollType);

    std::string result;
    result.reserve(previews.size());
    // d, v and m count the daily, ads and diamond locks given so far. Once a count reaches its
    // list's size, that list is no longer searched.
    size_t d = 0;
    size_t v = 0;
    size_t m = 0;
    for (size_t p = 0; p < previews.size(); ++p) {
        const int position = static_cast<int>(p);
        std::optional<int> number = DataCenter::ItemNumberOf(previews[p]->name);
        if (!number) {
            // Still a catalogue position: it gets a digit so that the later ones keep theirs.
            engine::Log::Warning("The preview " + previews[p]->path +
                                 " does not end in a two-digit item number.");
        }
        // The steps of the rule in order; the first and the last both give a free item.
        // A claimed daily reward is unlocked like any other item: it stays so.
        if (number == 0) {  // NOLINT(bugprone-branch-clone)
            // An absent number is not equal to 0, so an unnumbered preview goes on to the rules
            // below. It can stay unlocked or be a daily item, both judged by position, but can't
            // match the ads or diamond lists.
            result += Digit(STATE_ITEM::FREE);
        } else if (Holds(current, position, STATE_ITEM::UNLOCK)) {
            // The old string is matched by position, so unlocks stay with their items only while
            // the order of the previews holds.
            result += Digit(STATE_ITEM::UNLOCK);
        } else if (d < lstIndexDailyLock.size() && Contains(lstIndexDailyLock, position)) {
            result += Digit(STATE_ITEM::LOCK_DAILY);
            ++d;
        } else if (number && v < ads.size() && Contains(ads, *number)) {
            result += Digit(STATE_ITEM::LOCK_ADS);
            ++v;
        } else if (number && m < diamond.size() && Contains(diamond, *number)) {
            result += Digit(STATE_ITEM::LOCK_DIAMOND);
            ++m;
        } else {
            result += Digit(STATE_ITEM::FREE);
        }
    }
    return result;
}

Json ToJson(const ItemTypeDictionary<std::string>& states) {
    Json json = Json::object();
    for (const auto& [type, text] : states) {
        // The ordered JSON type keeps members as they were inserted, so the file follows the
        // dictionary's order.
        json[std::string(EnumName(type))] = text;
    }
    return json;
}

Json NewMarksToJson(const ItemTypeDictionary<std::vector<int>>& marks) {
    Json json = Json::object();
    for (const auto& [type, ids] : marks) {
        json[std::string(EnumName(type))] = ids;
    }
    return json;
}

ItemTypeDictionary<std::string> FromJson(const Json& json, const char* where) {
    ItemTypeDictionary<std::string> states;
    // Null is taken as nothing saved and isn't logged, unlike other values that are not objects.
    if (json.is_null()) {
        return states;
    }
    if (!json.is_object()) {
        engine::Log::Warning("The save file " + std::string(where) +
                             " is not an object; it is read as empty.");
        return states;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::optional<ITEM_TYPE> type = CategoryKey(it.key(), where);
        if (!type) {
            continue;
        }
        if (!it.value().is_string()) {
            engine::Log::Warning("The lock states of " + it.key() + " in " + std::string(where) +
                                 " are not a text; skipped.");
            continue;
        }
        // Length and digits are not checked here; Holds and Swap check the position whenever they
        // use the string.
        states.Set(*type, it.value().get<std::string>());
    }
    return states;
}

ItemTypeDictionary<std::vector<int>> NewMarksFromJson(const Json& json, const char* where) {
    ItemTypeDictionary<std::vector<int>> marks;
    if (json.is_null()) {
        return marks;
    }
    if (!json.is_object()) {
        engine::Log::Warning("The save file " + std::string(where) +
                             " is not an object; it is read as empty.");
        return marks;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::optional<ITEM_TYPE> type = CategoryKey(it.key(), where);
        if (!type) {
            continue;
        }
        // The category is stored even if no id could be read, leaving it with an empty list,
        // whereas FromJson leaves out a category with a wrong value.
        marks.Set(*type, JsonFields::IntArray(it.value(), it.key() + " of " + std::string(where)));
    }
    return marks;
}

}  // namespace LockStates
