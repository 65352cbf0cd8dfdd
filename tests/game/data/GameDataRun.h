#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "tests/support/GameWorld.h"

// Categories and dolls print by name in test failures.
inline void PrintTo(Configs::ITEM_TYPE type, std::ostream* out) {
    *out << EnumName(type);
}
inline void PrintTo(DollType doll, std::ostream* out) {
    *out << EnumName(doll);
}

// Steps of a launch the data tests share: the catalogue loads its previews on its first frame,
// and at 75 % of the loading bar the user data store reads the tab lists, rebuilds the lock
// states and merges the cosplay table.
namespace game_data_run {

inline UserData& Boot(testing_support::GameWorld& game) {
    DataCenter::Instance();
    game.World().Frames(1);
    return *UserData::Instance();
}

inline UserData& BootAndLoad(testing_support::GameWorld& game) {
    UserData& userData = Boot(game);
    userData.LoadDataCatalouge();
    userData.CheckData();
    userData.LoadDataCosplay();
    return userData;
}

// A "list_item_lock" value with the given lists in one category and empty lists elsewhere.
inline std::string LockTable(int category, const std::vector<int>& adsGirl,
                             const std::vector<int>& diamondGirl,
                             const std::vector<int>& adsBoy = {},
                             const std::vector<int>& diamondBoy = {}) {
    auto member = [category](const std::vector<int>& items) {
        std::string text = "[";
        for (int c = 0; c < Configs::ITEM_TYPE_COUNT; ++c) {
            if (c) text += ",";
            text += "[";
            if (c == category) {
                for (size_t i = 0; i < items.size(); ++i) {
                    if (i) text += ",";
                    text += std::to_string(items[i]);
                }
            }
            text += "]";
        }
        return text + "]";
    };
    return "{\"lockAdsDollGirl\":" + member(adsGirl) +
           ",\"lockDiamondDollGirl\":" + member(diamondGirl) +
           ",\"lockAdsDollBoy\":" + member(adsBoy) +
           ",\"lockDiamondDollBoy\":" + member(diamondBoy) + "}";
}

}  // namespace game_data_run
