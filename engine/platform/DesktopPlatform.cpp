#include "engine/platform/DesktopPlatform.h"

#include <fstream>

#include "engine/core/Log.h"

namespace engine {

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

void LogHaptics::Vibrate(int milliseconds) {
    Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms.");
}

bool FolderPhotoAlbum::Save(const std::vector<uint8_t>& bytes, const std::string& fileName,
                            const std::string& albumName) {
    if (!IsSafeFileName(fileName) || !IsSafeFileName(albumName)) {
        Log::Warning("Refused to save a picture under an unsafe name: " + albumName + "/" + fileName);
        return false;
    }
    const auto folder = _root / albumName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto path = folder / fileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        Log::Error("Could not save the picture " + path.string());
        return false;
    }
    Log::Info("Picture saved to " + path.string());
    return true;
}

// A desktop has no store to review the game in: both steps answer as a device without the
// store app would.
void DesktopReview::RequestReview(std::function<void(Result)> done) {
    if (done) done({false, kNoStoreError});
}

void DesktopReview::LaunchReview(std::function<void(Result)> done) {
    if (done) done({false, kNoStoreError});
}

void DesktopReview::OpenStorePage(const std::string& url) { Log::Info("Store page opened: " + url); }

std::unique_ptr<Platform> MakeDesktopPlatform(AppInfo info, bool online) {
    auto platform = std::make_unique<Platform>();
    platform->haptics = std::make_unique<LogHaptics>();
    platform->album = std::make_unique<FolderPhotoAlbum>(info.picturesDir);
    platform->network = std::make_unique<FixedNetwork>(online);
    platform->review = std::make_unique<DesktopReview>();
    platform->info = std::move(info);
    return platform;
}

}  // namespace engine
