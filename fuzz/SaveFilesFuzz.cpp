// The readers of the save files, on bytes as a damaged disk or an old build could leave them.
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/FuzzGame.h"
#include "game/data/SaveName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const kFiles[] = {SaveName::GALLERY_DATA_SAVE_NAME,
                                         SaveName::COSPLAY_DATA_SAVE_NAME,
                                         Configs::DATA_GIRL,
                                         Configs::DATA_BOY,
                                         Configs::DATA_ITEMS_NEW_GIRL,
                                         Configs::DATA_ITEMS_NEW_BOY};
    testing_support::GameWorld& game = fuzz_support::Game();
    const char* identifier = kFiles[data[0] % 6];
    {
        // Written past the store, which would refuse text that is not UTF-8.
        std::ofstream out(game.DataDir() / identifier, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    UserData& userData = *UserData::Instance();
    userData.LoadDataStart();
    userData.CheckData();
    userData.LoadDataCosplay();
    if (userData.GalleryData.GetDataCount() > 0) userData.GalleryData.GetDollByIndex(0);
    for (const char* file : kFiles) game.Saves().Delete(file);
    fuzz_support::RemoveKeptAside(game.DataDir());
    game.Logs().Clear();
    return 0;
}
