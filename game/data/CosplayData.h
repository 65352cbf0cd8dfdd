#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/data/ItemCosplayData.h"
#include "game/data/JsonFields.h"
#include "game/data/UserCosplayData.h"

// The cosplay progress: record i belongs to entry i of the cosplay table. Every change
// rewrites the save file at once (UserData.SaveCosplayData).
class CosplayData {
  public:
    void AddNewCosplay(const ItemCosplayData& dataConfig,
                       std::vector<Configs::ITEM_TYPE> totalItemType);
    void EditDataCosplay(int itemId, int numWatchedAds, bool isUnlock);
    void EditDataCosplay(int itemId, bool isComplete, int prevProgress);
    // Refreshes a record from a newer table entry.
    void EditDataCosplay(int itemId, const ItemCosplayData& itemData);
    // Makes record itemId anew from its table entry, as AddNewCosplay would have (a record
    // that could not be read from the save file).
    void ResetCosplay(int itemId, const ItemCosplayData& dataConfig,
                      std::vector<Configs::ITEM_TYPE> totalItemType);
    // Between HoldSaves and ReleaseSaves the changes are saved once, at ReleaseSaves, and only
    // when there was one: the start-up merge touches every record.
    void HoldSaves();
    void ReleaseSaves();
    // Removes the records after the first `count` (not saved); returns how many went.
    int DropAfter(int count);
    // Null when index is not a position of the list.
    UserCosplayData* GetCosplayByIndex(int index);
    const UserCosplayData* GetCosplayByIndex(int index) const;
    int GetDataCount() const { return static_cast<int>(_listUserCosplayData.size()); }

    // {"_listUserCosplayData":[{"cosplayId":5,...,"dollType":"GIRL","totalItemType":["EYE"],
    //  "prevProgress":0}]}
    JsonFields::Json ToJson() const;
    // Nothing, with the reason in `error`, when the file is not a record list at all. A record
    // that can't be read keeps its position (records are tied to table positions) as a fresh
    // record; its position goes to `unreadable` and the reason to `error`.
    static std::optional<CosplayData> FromJson(const JsonFields::Json& json, std::string& error,
                                               std::vector<int>* unreadable = nullptr);

  private:
    bool IsIndex(int index, const char* operation) const;
    void Save();

    std::vector<UserCosplayData> _listUserCosplayData;
    int _holdSaves = 0;
    bool _unsaved = false;
};
