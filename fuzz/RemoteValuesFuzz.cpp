// The readers of the remote JSON values: what the start-up does with a stored value (tab lists,
// lock table, cosplay merge) and what storing a fetched one does.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/FuzzGame.h"
#include "game/services/CloudServiceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const kKeys[] = {"list_tab_show", "list_item_lock", "list_item_cosplay"};
    testing_support::GameWorld& game = fuzz_support::Game();
    const char* key = kKeys[data[0] % 3];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    game.Prefs().DeleteKey(key);
    using QuillmereSDK::CloudServiceManager;
    if (const auto* declared = CloudServiceManager::Instance()->GetRemoteConfigData(key)) {
        // As served: a JSON value or a text holding one.
        nlohmann::json served = nlohmann::json::parse(text, nullptr, false);
        if (!served.is_discarded()) CloudServiceManager::StoreFetchedValue(*declared, served);
        CloudServiceManager::StoreFetchedValue(*declared, text);
    }
    game.Prefs().SetString(key, text);  // as an older build may have stored it
    UserData& userData = *UserData::Instance();
    userData.LoadDataCatalouge();
    userData.CheckData();
    userData.LoadDataCosplay();
    game.Saves().Delete("cosplayDataSaveName");
    fuzz_support::RemoveKeptAside(game.DataDir());
    game.Logs().Clear();
    return 0;
}
