/*
 * Keeps the player's cosplay records in a vector whose positions match the cosplay table, and
 * converts that vector to and from JSON. The methods that add, reset or edit a record end in Save,
 * which hands the writing to UserData, or only notes that it is due while saves are held. Since
 * position is the link between a record and its table entry, records are added at the end, dropped
 * from the end, and replaced in place when they can't be read.
 */
#include "game/data/CosplayData.h"

#include "engine/core/Log.h"
#include "game/data/CategoryTable.h"
#include "game/data/UserData.h"

// While a hold is active this just remembers that something changed, and ReleaseSaves calls it
// again once the last hold is gone.
void CosplayData::Save() {
    if (_holdSaves > 0) {
        _unsaved = true;
        return;
    }
    _unsaved = false;
    if (UserData* userData = UserData::Instance()) {
        userData->SaveCosplayData();
    }
}

// Holds are counted, so they can nest: each call needs its own ReleaseSaves before writing
// resumes.
void CosplayData::HoldSaves() {
    ++_holdSaves;
}

void CosplayData::ReleaseSaves() {
    // The count goes down before Save is called, because Save would otherwise see a hold and only
    // set the flag again. With two holds, the first release goes from 2 to 1 and writes nothing;
    // the second reaches 0 and writes if there was a change. A release without a hold does
    // nothing.
    if (_holdSaves > 0 && --_holdSaves == 0 && _unsaved) {
        Save();
    }
}

void CosplayData::ResetCosplay(int itemId, const ItemCosplayData& dataConfig,
                               std::vector<Configs::ITEM_TYPE> totalItemType) {
    if (!IsIndex(itemId, "ResetCosplay")) {
        return;
    }
    // Starts from a new record, so the old unlock state, watched ads and progress don't survive
    // the reset.
    UserCosplayData record;
    record.cosplayId = dataConfig.cosplayId;
    record.numAdsNeedWatch = dataConfig.numWatchAds;
    record.numDiamondUnlock = dataConfig.numDiamond;
    record.dollType = dataConfig.dollType == 1 ? DollType::BOY : DollType::GIRL;
    record.totalItemType = std::move(totalItemType);
    _listUserCosplayData[static_cast<size_t>(itemId)] = std::move(record);
    Save();
}

// Guards the methods that change an existing record: a bad index is logged with the name of the
// operation, and the caller returns without changing or saving anything. With an empty list no
// index passes.
bool CosplayData::IsIndex(int index, const char* operation) const {
    if (index >= 0 && index < GetDataCount()) {
        return true;
    }
    engine::Log::Warning(std::string(operation) + ": cosplay record " + std::to_string(index) +
                         " does not exist (there are " + std::to_string(GetDataCount()) +
                         "); nothing changed.");
    return false;
}

// The new record gets the next free position, so entries have to be added in table order for
// record i to stay with entry i.
void CosplayData::AddNewCosplay(const ItemCosplayData& dataConfig,
                                std::vector<Configs::ITEM_TYPE> totalItemType) {
    UserCosplayData record;
    record.cosplayId = dataConfig.cosplayId;
    record.numAdsNeedWatch = dataConfig.numWatchAds;
    record.numDiamondUnlock = dataConfig.numDiamond;
    record.dollType = dataConfig.dollType == 1 ? DollType::BOY : DollType::GIRL;
    record.totalItemType = std::move(totalItemType);
    _listUserCosplayData.push_back(std::move(record));
    Save();
}

void CosplayData::EditDataCosplay(int itemId, int numWatchedAds, bool isUnlock) {
    if (!IsIndex(itemId, "EditDataCosplay")) {
        return;
    }
    UserCosplayData& record = _listUserCosplayData[static_cast<size_t>(itemId)];
    record.numWatchedAds = numWatchedAds;
    record.isUnlock = isUnlock;
    Save();
}

// The order of the last two arguments picks the overload: (3, true, 2) sets completion and
// progress, while (3, 2, true) sets watched ads and the unlock state.
void CosplayData::EditDataCosplay(int itemId, bool isComplete, int prevProgress) {
    if (!IsIndex(itemId, "EditDataCosplay")) {
        return;
    }
    UserCosplayData& record = _listUserCosplayData[static_cast<size_t>(itemId)];
    record.isComplete = isComplete;
    record.prevProgress = prevProgress;
    Save();
}

// Takes the categories and unlock prices from the table entry, but leaves the id, the doll, the
// unlock state, the watched ads and the progress as they were.
void CosplayData::EditDataCosplay(int itemId, const ItemCosplayData& itemData) {
    if (!IsIndex(itemId, "EditDataCosplay")) {
        return;
    }
    UserCosplayData& record = _listUserCosplayData[static_cast<size_t>(itemId)];
    // A copy, because CosplayCompared returns a reference to one shared list and the bonus
    // categories are added below for this record only.
    std::vector<Configs::ITEM_TYPE> categories = CategoryTable::CosplayCompared();
    for (int bonus : itemData.bonusItem) {
        // Bonus numbers count from 1. Bonus 2 becomes 1, EYE, while 0 becomes -1 and 24 becomes
        // 23, which are both outside the range and are left out.
        if (std::optional<Configs::ITEM_TYPE> type = ItemTypeFromInt(bonus - 1)) {
            categories.push_back(*type);
        }
    }
    // The new list may be shorter than the old one. With progress 5 and a list that went from 6
    // categories to 5, the record now counts as complete. A longer list doesn't take completion
    // back, since the flag is only ever set to true here.
    if (record.prevProgress >= static_cast<int>(categories.size())) {
        record.isComplete = true;
    }
    // Moves the list away, so its size has to be read before this line.
    record.totalItemType = std::move(categories);
    record.numAdsNeedWatch = itemData.numWatchAds;
    record.numDiamondUnlock = itemData.numDiamond;
    Save();
}

// The pointer leads into the vector. Adding or dropping records can make it invalid, so fetch it
// again after such a call. Changes made through it don't trigger a save.
UserCosplayData* CosplayData::GetCosplayByIndex(int index) {
    if (index < 0 || index >= GetDataCount()) {
        return nullptr;
    }
    return &_listUserCosplayData[static_cast<size_t>(index)];
}

// With 8 records, a count of 5 removes the last three and returns 3. A negative count, or one that
// is not below the current size, removes nothing and returns 0.
int CosplayData::DropAfter(int count) {
    if (count < 0 || count >= GetDataCount()) {
        return 0;
    }
    const int dropped = GetDataCount() - count;
    _listUserCosplayData.resize(static_cast<size_t>(count));
    return dropped;
}

const UserCosplayData* CosplayData::GetCosplayByIndex(int index) const {
    if (index < 0 || index >= GetDataCount()) {
        return nullptr;
    }
    return &_listUserCosplayData[static_cast<size_t>(index)];
}

// Doll and categories are written as names, which FromJson looks up again, so the member names are
// part of the save format.
JsonFields::Json CosplayData::ToJson() const {
    JsonFields::Json list = JsonFields::Json::array();
    for (const UserCosplayData& record : _listUserCosplayData) {
        JsonFields::Json json;
        json["cosplayId"] = record.cosplayId;
        json["numAdsNeedWatch"] = record.numAdsNeedWatch;
        json["numDiamondUnlock"] = record.numDiamondUnlock;
        json["isComplete"] = record.isComplete;
        json["isUnlock"] = record.isUnlock;
        json["numWatchedAds"] = record.numWatchedAds;
        json["dollType"] = std::string(EnumName(record.dollType));
        JsonFields::Json types = JsonFields::Json::array();
        for (Configs::ITEM_TYPE type : record.totalItemType) {
            types.push_back(std::string(EnumName(type)));
        }
        json["totalItemType"] = std::move(types);
        json["prevProgress"] = record.prevProgress;
        list.push_back(std::move(json));
    }
    JsonFields::Json json;
    json["_listUserCosplayData"] = std::move(list);
    return json;
}

// Look at the returned optional, not at `error`, to tell whether loading worked: skipped records
// leave text in `error` although a list is returned. A null document or a missing list counts as
// no progress yet and gives an empty list.
std::optional<CosplayData> CosplayData::FromJson(const JsonFields::Json& json, std::string& error,
                                                 std::vector<int>* unreadable) {
    CosplayData data;
    if (json.is_null()) {
        return data;
    }
    if (!json.is_object()) {
        error = "the file is not an object";
        return std::nullopt;
    }
    const JsonFields::Json* list = JsonFields::Member(json, "_listUserCosplayData");
    if (!list || list->is_null()) {
        return data;
    }
    if (!list->is_array()) {
        error = "_listUserCosplayData is not an array";
        return std::nullopt;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const JsonFields::Json& entry = (*list)[i];
        const std::string where = "cosplay record " + std::to_string(i);
        // Puts a fresh record in the place of the bad one. If record 1 of 3 is unreadable, the
        // list still has three entries, record 2 stays at position 2, and `unreadable` receives 1.
        // Several reasons are joined with "; ".
        auto skip = [&](const std::string& reason) {
            if (!error.empty()) {
                error += "; ";
            }
            error += reason;
            if (unreadable) {
                unreadable->push_back(static_cast<int>(i));
            }
            data._listUserCosplayData.emplace_back();
        };
        if (!entry.is_object()) {
            skip(where + " is not an object");
            continue;
        }
        UserCosplayData record;
        record.cosplayId = JsonFields::Int(entry, "cosplayId", where);
        record.numAdsNeedWatch = JsonFields::Int(entry, "numAdsNeedWatch", where);
        record.numDiamondUnlock = JsonFields::Int(entry, "numDiamondUnlock", where);
        record.isComplete = JsonFields::Bool(entry, "isComplete", where);
        record.isUnlock = JsonFields::Bool(entry, "isUnlock", where);
        record.numWatchedAds = JsonFields::Int(entry, "numWatchedAds", where);
        // A record without this field keeps the default doll. A field that is there but names no
        // doll gives up the whole record, and the `continue` keeps it from being added a second
        // time after skip.
        if (const JsonFields::Json* doll = JsonFields::Member(entry, "dollType")) {
            std::optional<DollType> parsed;
            if (doll->is_string()) {
                parsed = ParseDollType(doll->get<std::string>());
            }
            if (!parsed) {
                skip(where + " names no doll type");
                continue;
            }
            record.dollType = *parsed;
        }
        if (const JsonFields::Json* types = JsonFields::Member(entry, "totalItemType")) {
            if (!types->is_array()) {
                engine::Log::Warning("totalItemType of " + where +
                                     " is not an array; read as empty.");
            } else {
                // Milder than the doll check: an unknown category is dropped with a warning and
                // the rest of the record is kept.
                for (const JsonFields::Json& type : *types) {
                    std::optional<Configs::ITEM_TYPE> parsed;
                    if (type.is_string()) {
                        parsed = ParseItemType(type.get<std::string>());
                    }
                    if (parsed) {
                        record.totalItemType.push_back(*parsed);
                    } else {
                        engine::Log::Warning("totalItemType of " + where +
                                             " holds something that is not a category name; "
                                             "skipped.");
                    }
                }
            }
        }
        record.prevProgress = JsonFields::Int(entry, "prevProgress", where);
        data._listUserCosplayData.push_back(std::move(record));
    }
    return data;
}
