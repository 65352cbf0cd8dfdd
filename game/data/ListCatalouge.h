#pragma once
#include <vector>

#include "game/data/Configs.h"

// The catalogue tab lists per doll: the tabs the catalogue shows and the categories the random
// mix changes.
struct ListCatalouge {
    std::vector<Configs::ITEM_TYPE> listTabShowDollGirl;
    std::vector<Configs::ITEM_TYPE> listTabMixDollGirl;
    std::vector<Configs::ITEM_TYPE> listTabShowDollBoy;
    std::vector<Configs::ITEM_TYPE> listTabMixDollBoy;

    // A doll's lists; every doll type but the girl reads the boy's, as the dolls always have.
    const std::vector<Configs::ITEM_TYPE>& TabsShown(DollType dollType) const {
        return dollType == DollType::GIRL ? listTabShowDollGirl : listTabShowDollBoy;
    }
    const std::vector<Configs::ITEM_TYPE>& TabsMixed(DollType dollType) const {
        return dollType == DollType::GIRL ? listTabMixDollGirl : listTabMixDollBoy;
    }
};
