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
    // Null when index is not a position of the list.
    UserCosplayData* GetCosplayByIndex(int index);
    const UserCosplayData* GetCosplayByIndex(int index) const;
    int GetDataCount() const { return static_cast<int>(_listUserCosplayData.size()); }

    // {"_listUserCosplayData":[{"cosplayId":5,...,"dollType":"GIRL","totalItemType":["EYE"],
    //  "prevProgress":0}]}
    JsonFields::Json ToJson() const;
    // Nothing, with the reason in `error`, when a record can't be read: records are tied to
    // table positions, so a list with a hole in it is not used at all.
    static std::optional<CosplayData> FromJson(const JsonFields::Json& json, std::string& error);

  private:
    bool IsIndex(int index, const char* operation) const;
    static void Save();

    std::vector<UserCosplayData> _listUserCosplayData;
};
