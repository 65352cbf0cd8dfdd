/*
 * Turns the remote JSON values into the catalogue tabs, the lock tables and the cosplay table.
 * Text comes from the callbacks in DataLinks: JsonText checks its presence and size, JsonObject
 * parses it, and the three Read functions check the members. DataLinks must therefore be set up
 * before the first read. Absent values give empty tables, and problems are logged, not passed on
 * as errors. Two cases fall back to the built-in default: an oversized text and a tab list that
 * ends up empty.
 */
#include "game/data/RemoteTables.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/DataLinks.h"
#include "game/data/RemoteLimits.h"

using ITEM_TYPE = Configs::ITEM_TYPE;

namespace RemoteTables {
namespace {

// One tab list of "list_tab_show": categories numbered from 1, each at most once, so never
// more than the 23 categories.
std::vector<ITEM_TYPE> TabList(const Json& json, const char* member) {
    std::vector<ITEM_TYPE> tabs;
    // Appended, not "literal" + string: GCC 12 warns falsely (-Wrestrict) on that form.
    std::string where = "\"";
    where.append(member).append("\" of the remote value list_tab_show");
    const Json* list = JsonFields::Member(json, member);
    if (!list) {
        return tabs;
    }
    if (!list->is_array()) {
        engine::Log::Warning(where + " is not an array; it is read as empty.");
        return tabs;
    }
    size_t repeated = 0;
    size_t wrong = 0;
    // The list [3, 3, 24, 0, 5] gives categories 2 and 4, with one repeat and two wrong entries.
    for (const Json& entry : *list) {
        std::optional<int> number = JsonFields::AsInt(entry);
        // Served numbers start at 1 and enum values at 0. The number is widened to long long
        // first, so that subtracting 1 can't overflow for the smallest int.
        std::optional<ITEM_TYPE> type =
            number ? ItemTypeFromInt(static_cast<long long>(*number) - 1) : std::nullopt;
        if (!type) {
            // Only the first wrong entry is logged on its own; the total follows after the loop,
            // so a long bad list can't fill the log.
            if (wrong++ == 0) {
                engine::Log::Warning(where + " names a tab that is not 1-23; skipped.");
            }
            continue;
        }
        if (std::find(tabs.begin(), tabs.end(), *type) != tabs.end()) {
            ++repeated;
            continue;
        }
        tabs.push_back(*type);
    }
    if (repeated > 0) {
        engine::Log::Warning(where + " repeats tabs " + std::to_string(repeated) +
                             " times; each tab is shown once.");
    }
    if (wrong > 1) {
        engine::Log::Warning(where + " names " + std::to_string(wrong) +
                             " tabs that are not 1-23 in all.");
    }
    return tabs;
}

}  // namespace

// Nothing when no links or no default source is installed, with no warning here.
std::optional<std::string> Default(const char* key) {
    DataLinks* links = DataLinks::Get();
    return links && links->remoteDefault ? links->remoteDefault(key) : std::nullopt;
}

std::optional<std::string> JsonText(const char* key) {
    DataLinks* links = DataLinks::Get();
    if (!links || !links->remoteJson) {
        engine::Log::Warning("No remote values are installed; the remote value " +
                             std::string(key) + " is read as absent.");
        return std::nullopt;
    }
    std::optional<std::string> text = links->remoteJson(key);
    // A text of exactly 65536 bytes still passes.
    if (text && text->size() > RemoteLimits::kMaxJsonValueBytes) {
        engine::Log::Warning("The stored remote value " + std::string(key) + " is " +
                             std::to_string(text->size()) + " bytes, more than the " +
                             std::to_string(RemoteLimits::kMaxJsonValueBytes) +
                             " the game reads; the built-in default is used.");
        text = Default(key);
        // The default must meet the same limit; otherwise the value counts as absent.
        if (text && text->size() > RemoteLimits::kMaxJsonValueBytes) {
            text.reset();
        }
    }
    return text;
}

std::optional<Json> JsonObject(const char* key) {
    std::optional<std::string> text = JsonText(key);
    if (!text) {
        return std::nullopt;
    }
    return JsonFields::ParseObject(*text, "the remote value " + std::string(key));
}

ListCatalouge ReadCatalogue() {
    ListCatalouge catalogue;
    std::optional<Json> json = JsonObject(kListTabShow);
    if (!json) {
        return catalogue;
    }
    // A served list that is empty would leave a doll with no tabs: the built-in list is used.
    std::optional<Json> defaults;
    // Each list falls back on its own, so an empty boy's list leaves the girl's served list in
    // use.
    auto read = [&](const char* member) {
        std::vector<ITEM_TYPE> tabs = TabList(*json, member);
        if (!tabs.empty()) {
            return tabs;
        }
        // Parsed at the first empty list and kept for the later calls.
        if (!defaults) {
            std::optional<std::string> text = Default(kListTabShow);
            defaults =
                text ? JsonFields::ParseObject(*text, "the built-in list_tab_show") : std::nullopt;
            if (!defaults) {
                // An empty object marks the default as tried, so the later lists don't parse it
                // and log its failure again.
                defaults = Json::object();
            }
        }
        tabs = TabList(*defaults, member);
        // Logged only when the built-in list really has tabs.
        if (!tabs.empty()) {
            std::string line = "\"";
            line.append(member).append(
                "\" of the remote value list_tab_show has no tabs; the built-in list is used.");
            engine::Log::Warning(line);
        }
        return tabs;
    };
    catalogue.listTabShowDollGirl = read("listTabShowDollGirl");
    catalogue.listTabMixDollGirl = read("listTabMixDollGirl");
    catalogue.listTabShowDollBoy = read("listTabShowDollBoy");
    catalogue.listTabMixDollBoy = read("listTabMixDollBoy");
    return catalogue;
}

PerDoll<LockTable> ReadLockTable() {
    std::optional<Json> lockTable = JsonObject(kListItemLock);
    engine::Log::Info("get data list item done");
    // An empty object has none of the four members, so an absent table locks nothing.
    const Json table = lockTable ? *lockTable : Json::object();
    PerDoll<LockTable> locks;
    LockStates::ReadLockLists(locks.girl.ads, "lockAdsDollGirl", table);
    LockStates::ReadLockLists(locks.girl.diamond, "lockDiamondDollGirl", table);
    LockStates::ReadLockLists(locks.boy.ads, "lockAdsDollBoy", table);
    LockStates::ReadLockLists(locks.boy.diamond, "lockDiamondDollBoy", table);
    return locks;
}

ListItemCosplay ReadCosplayTable() {
    std::optional<std::string> text = JsonText(kListItemCosplay);
    ListItemCosplay table =
        text ? ListItemCosplay::Parse(*text, "the remote value list_item_cosplay")
             : ListItemCosplay{};
    if (table.listItemCosplay.size() > RemoteLimits::kMaxCosplayEntries) {
        engine::Log::Warning("The remote value list_item_cosplay has " +
                             std::to_string(table.listItemCosplay.size()) +
                             " cosplay targets; those after the " +
                             std::to_string(RemoteLimits::kMaxCosplayEntries) + "th are ignored.");
        // Cutting at the end keeps the first 200 in place, which matters because saved progress
        // goes by position.
        table.listItemCosplay.resize(RemoteLimits::kMaxCosplayEntries);
    }
    return table;
}

}  // namespace RemoteTables
