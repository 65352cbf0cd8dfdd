#pragma once

// Save-file identifiers of the saved creations.
struct SaveName {
    static constexpr const char* GALLERY_DATA_SAVE_NAME = "galleryDataSaveName";
    static constexpr const char* COSPLAY_DATA_SAVE_NAME = "cosplayDataSaveName";
};
