// Outfit code strings (gallery couples, the player's look) read into skin names and back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string code(reinterpret_cast<const char*>(data), size);
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        const std::vector<std::string> skins = UserData::ConvertStringToListSkinData(code, doll);
        if (skins.size() > static_cast<size_t>(Configs::ITEM_TYPE_COUNT)) std::abort();
        // Written back, every category keeps its two characters.
        const std::string again = UserData::ConvertListToStringSkinData(skins);
        if (again.size() != 2 * skins.size()) std::abort();
    }
    return 0;
}
