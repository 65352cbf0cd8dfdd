/*
 * Builds the folder names and resource paths of items from a category and a doll type. The path
 * helpers get the folder from kFolders through GetNameParentFolder and the doll word from
 * DollWord, and keep no state.
 */
#include "game/shell/Slave.h"

namespace {

// The position is the ITEM_TYPE number, so the order must follow that enum. IsTabDefault counts
// the same way: 0-6 are Skin to Mouth and 10 is Outfit.
constexpr std::string_view kFolders[] = {
    "Skin",     "Eye",       "Eyebrow", "FrontHair", "BackHair", "Nose",    "Mouth",    "Cheeks",
    "LeftHand", "RightHand", "Outfit",  "Necklace",  "Choker",   "Mask",    "Earring",  "Blindfold",
    "Glasses",  "Headdress", "Wings",   "Scenery",   "Plain",    "Pattern", "Gradient"};

}  // namespace

std::string_view Slave::DollWord(DollType dollType) { return dollType == DollType::GIRL ? "Girl" : "Boy"; }

std::string Slave::GetNameParentFolder(Configs::ITEM_TYPE itemType) {
    const int index = static_cast<int>(itemType);
    if (index < 0 || index >= Configs::ITEM_TYPE_COUNT) return {};
    return std::string(kFolders[index]);
}

std::string Slave::GetSkinName(Configs::ITEM_TYPE itemType, DollType dollType) {
    return std::string(DollWord(dollType)) + GetNameParentFolder(itemType);
}

std::string Slave::GetSkinLink(Configs::ITEM_TYPE itemType, const std::string& skinName, DollType dollType) {
    const std::string_view word = DollWord(dollType);
    std::string link = GetNameParentFolder(itemType) + "/";
    // The word may stand anywhere in the name. For a girl's Outfit, both "Outfit3" and
    // "GirlOutfit3" give "Outfit/GirlOutfit3".
    if (skinName.find(word) == std::string::npos) link += word;
    return link + skinName;
}

std::string Slave::ConvertIndexItemTypeToItemLink(Configs::ITEM_TYPE itemType, DollType dollType) {
    return std::string(Configs::ROOT_FOLDER_LOAD_RESOURCE) + std::string(DollWord(dollType)) + "/" +
           GetNameParentFolder(itemType);
}

bool Slave::IsTabDefault(int indexTab) { return (indexTab >= 0 && indexTab <= 6) || indexTab == 10; }

const std::vector<Configs::ITEM_TYPE>& Slave::GetTabDefaultCosplay() {
    using T = Configs::ITEM_TYPE;
    // Narrower than IsTabDefault: Skin and Nose are left out.
    static const std::vector<T> tabs{T::EYE, T::EYEBROW, T::FRONT_HAIR, T::BACK_HAIR, T::MOUTH, T::OUTFIT};
    return tabs;
}
