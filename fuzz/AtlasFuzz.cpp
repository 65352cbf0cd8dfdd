// Sprite atlas manifests (*.atlas.json) as the content folder holds them.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"

// Writes the input over one manifest in a temporary folder named after the process id, then builds
// a fresh Resources on that folder and asks it for one sprite. The renderer and the folder are
// made on the first input and reused by later ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::CreateHeadless(8, 8);
    static const std::filesystem::path dir = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("sweet-fuzz-atlas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Atlas");
        return path;
    }();
    if (!renderer) std::abort();
    {
        // The enclosing block closes the stream, so the bytes reach the file before Resources
        // looks for it.
        std::ofstream out(dir / "Atlas" / "Fuzz.atlas.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Resources resources(dir, *renderer);
    (void)resources.LoadSprite("Preview/Girl/Outfit/GirlOutfit01");
    return 0;
}
