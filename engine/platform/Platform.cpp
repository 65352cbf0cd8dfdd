/*
 * Works out where the application's data, cache and pictures go. Each public function asks the
 * environment first and falls back to a folder under Home(), which is worked out anew at every
 * call. The functions only build paths; they create no folder and don't test that one exists.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// An unset or empty HOME gives the temporary folder, so the fallbacks built on it never start from
// an empty path.
std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
}

std::filesystem::path FromEnv(const char* variable, const std::filesystem::path& fallback) {
    const char* value = std::getenv(variable);
    // The XDG rules ignore relative paths.
    if (value && *value == '/') return value;
    return fallback;
}

}  // namespace

Platform* Platform::Get() {
    return SystemOf<Platform>();
}

std::filesystem::path DefaultDataDir(const std::string& app) {
    return FromEnv("XDG_DATA_HOME", Home() / ".local" / "share") / app;
}

std::filesystem::path DefaultCacheDir(const std::string& app) {
    return FromEnv("XDG_CACHE_HOME", Home() / ".cache") / app;
}

std::filesystem::path DefaultPicturesDir() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env == '/') return env;
    // user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures".
    const auto config = FromEnv("XDG_CONFIG_HOME", Home() / ".config") / "user-dirs.dirs";
    std::ifstream in(config);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // The slash after $HOME is skipped, as joining an absolute path would discard Home():
        // "$HOME/Pictures" is cut at 6 and leaves "Pictures", while a bare "$HOME" is cut at 5 and
        // leaves nothing.
        if (value.rfind("$HOME", 0) == 0) return Home() / value.substr(value.size() > 5 ? 6 : 5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return Home() / "Pictures";
}

}  // namespace engine
