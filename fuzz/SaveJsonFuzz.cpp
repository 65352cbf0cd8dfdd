// The JSON of save files: what parses is written back, and written text reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/JsonLimits.h"
#include "engine/storage/SaveJson.h"
#include "game/data/CosplayData.h"
#include "game/data/GalleryData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::JsonLimits::NestingDepth(text);
    auto doc = engine::SaveJson::Parse(text);
    if (!doc) return 0;
    const std::string written = engine::SaveJson::Write(*doc);
    auto again = engine::SaveJson::Parse(written);
    if (!again) std::abort();                                      // what we write must read back
    if (engine::SaveJson::Write(*again) != written) std::abort();  // and be stable
    std::string error;
    if (auto cosplay = CosplayData::FromJson(*doc, error)) {
        auto back = CosplayData::FromJson(cosplay->ToJson(), error);
        if (!back || back->GetDataCount() != cosplay->GetDataCount()) std::abort();
    }
    GalleryData gallery = GalleryData::FromJson(*doc);
    if (GalleryData::FromJson(gallery.ToJson()).GetDataCount() != gallery.GetDataCount())
        std::abort();
    return 0;
}
