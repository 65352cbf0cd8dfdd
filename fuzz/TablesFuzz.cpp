// The content tables and the remote key declarations; the first byte picks the reader.
#include <cstdint>
#include <string_view>

#include "game/data/HintBattleSO.h"
#include "game/data/ItemNewSO.h"
#include "game/data/ItemSetConfigData.h"
#include "game/data/ListItemCosplay.h"
#include "game/data/ListName.h"
#include "game/data/TaskSO.h"
#include "game/services/QM_RemoteConfig.h"

// Hands the bytes after the first to one of seven parsers and drops the result, so an input fails
// by crashing or throwing, not by being rejected.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no selector, and size - 1 would wrap around.
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Remainders 0 to 5 pick a content table and 6 falls to default: a first byte of 13 reaches
    // the remote declarations.
    switch (data[0] % 7) {
        case 0:
            (void)HintBattleSO::Parse(text, "fuzz");
            break;
        case 1:
            (void)ItemNewSO::Parse(text, "fuzz");
            break;
        case 2:
            (void)ItemSetConfigData::ParseList(text, "fuzz");
            break;
        case 3:
            (void)ListItemCosplay::Parse(text, "fuzz");
            break;
        case 4:
            (void)ListName::Parse(text, "fuzz");
            break;
        case 5:
            (void)TaskSO::Parse(text, "fuzz");
            break;
        default:
            (void)QuillmereSDK::QM_RemoteConfig::Parse(text);
            break;
    }
    return 0;
}
