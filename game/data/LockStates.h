#pragma once
#include <string>
#include <vector>

#include "game/data/Configs.h"
#include "game/data/ItemTypeDictionary.h"
#include "game/data/JsonFields.h"

// The lock-state rules: one digit of STATE_ITEM per catalogue position of a category, rebuilt
// at every start from the remote lock table, the daily-reward items and what the player has
// unlocked; and the save-file shapes of the lock states and of the cleared new-item marks.
namespace LockStates {

using Json = JsonFields::Json;
// By category, the item numbers one remote list locks.
using LockLists = std::vector<std::vector<int>>;

char Digit(Configs::STATE_ITEM state);
// Whether position itemIndex of a lock-state string holds the state's digit.
bool Holds(const std::string* text, int itemIndex, Configs::STATE_ITEM state);
// tempData with the character at itemIndex replaced by the state's digit; unchanged (logged)
// when itemIndex is not inside it.
std::string Swap(const std::string& tempData, int itemIndex, Configs::STATE_ITEM itemState);

// dataSave = the array (by category) of arrays of item numbers under nameData; entries that
// are not arrays of integers are logged and read as empty.
void ReadLockLists(LockLists& dataSave, const std::string& nameData, const Json& dataJson);
// The catalogue position of the item numbered itemNameIndex; 0 when no preview has it.
int PositionOfNumber(Configs::ITEM_TYPE itemType, int itemNameIndex, DollType dollType);
// The catalogue positions of the category's daily-reward item (the girl's only).
std::vector<int> DailyPositions(Configs::ITEM_TYPE itemType, bool isLockDataGirl,
                                DollType dollType);
// The new lock-state string of one category; `current` is the string before the rebuild
// (null when there is none), whose unlocked items stay unlocked.
std::string Rebuild(Configs::ITEM_TYPE itemType, const std::vector<int>& lstIndexDailyLock,
                    const LockLists& lstIndexAdsLock, const LockLists& lstIndexDiamondLock,
                    DollType dollType, const std::string* current);

// Save files: an object from category name to lock-state string / to the cleared item ids,
// in the dictionary's order. Reading skips unknown categories and wrong values (logged).
Json ToJson(const ItemTypeDictionary<std::string>& states);
ItemTypeDictionary<std::string> FromJson(const Json& json, const char* where);
Json NewMarksToJson(const ItemTypeDictionary<std::vector<int>>& marks);
ItemTypeDictionary<std::vector<int>> NewMarksFromJson(const Json& json, const char* where);

}  // namespace LockStates
