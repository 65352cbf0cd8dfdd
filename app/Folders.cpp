/*
 * Settles the three user folders in two passes: a demo first fills its gaps from a new temporary
 * folder, then whatever is still empty gets the player's default. After the first pass a demo has
 * no gaps left, so it can't reach the player's folders.
 */
#include "app/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/Platform.h"

namespace app {

FolderResult ResolveFolders(Options& options) {
    FolderResult result;
    const bool demo = !options.demoDir.empty();
    if (demo &&
        (options.dataDir.empty() || options.cacheDir.empty() || options.picturesDir.empty())) {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        // mkdtemp: a new folder of our own, never one that happens to exist already.
        std::string pattern = (base / "sweetduo-demo-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer, so pattern holds the real path afterwards.
        if (ec || !mkdtemp(pattern.data())) {
            result.ok = false;
            result.error = "Cannot make a temporary folder for the demo (TMPDIR " +
                           (ec ? ec.message() : base.string()) + ")";
            return result;
        }
        result.freshRoot = pattern;
        const std::filesystem::path root = pattern;
        // These subfolders are only named here; Application::Run creates the data and cache ones.
        if (options.dataDir.empty()) options.dataDir = (root / "data").string();
        if (options.cacheDir.empty()) options.cacheDir = (root / "cache").string();
        if (options.picturesDir.empty()) options.picturesDir = (root / "pictures").string();
    }
    if (options.dataDir.empty()) options.dataDir = engine::DefaultDataDir("sweetduo").string();
    if (options.cacheDir.empty()) options.cacheDir = engine::DefaultCacheDir("sweetduo").string();
    if (options.picturesDir.empty()) options.picturesDir = engine::DefaultPicturesDir().string();
    return result;
}

}  // namespace app
