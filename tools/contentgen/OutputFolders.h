#pragma once
#include <filesystem>
#include <string>

namespace contentgen {

// Empties a folder this generator owns alone, so pictures dropped from the content (a shorter
// catalogue, a repacked atlas) do not linger in the build's content folder.
inline void ResetFolder(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
}

// Removes the pages and manifest of one atlas in a folder that other generators share.
inline void RemoveAtlas(const std::filesystem::path& dir, const std::string& stem) {
    if (!std::filesystem::is_directory(dir)) return;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool page = name.rfind(stem + "_", 0) == 0 && (entry.path().extension() == ".png" ||
                                                             entry.path().extension() == ".tpage");
        if (page || name == stem + ".atlas.json") std::filesystem::remove(entry.path());
    }
}

}  // namespace contentgen
