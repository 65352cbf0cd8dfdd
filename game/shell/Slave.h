#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Configs.h"

// Static helpers shared by every screen: the item naming scheme and small utilities.
class Slave {
public:
    // The category's folder name; "" outside 0-22.
    static std::string GetNameParentFolder(Configs::ITEM_TYPE itemType);
    // Doll word + folder, e.g. GirlFrontHair.
    static std::string GetSkinName(Configs::ITEM_TYPE itemType, DollType dollType);
    // Folder + "/" + skinName, with the doll word put before skinName when it lacks it.
    static std::string GetSkinLink(Configs::ITEM_TYPE itemType, const std::string& skinName, DollType dollType);
    // The resource folder of one category's previews, e.g. ItemDoll3/Girl/Outfit.
    static std::string ConvertIndexItemTypeToItemLink(Configs::ITEM_TYPE itemType, DollType dollType);
    // True for the categories a doll always wears: 0-6 and 10.
    static bool IsTabDefault(int indexTab);
    // The categories cosplay mode always compares; the same list on every call.
    static const std::vector<Configs::ITEM_TYPE>& GetTabDefaultCosplay();
    static std::string_view DollWord(DollType dollType);
};
