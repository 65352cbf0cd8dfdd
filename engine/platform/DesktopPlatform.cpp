/*
 * Supplies the desktop back ends and wires them into one Platform. Saving a picture does the most
 * work: both names are checked, the album folder is made, a free name is picked, and the bytes go
 * to a temporary file that is renamed into place. A failing step logs its reason and returns
 * false, and the last path changes only after the rename.
 */
#include "engine/platform/DesktopPlatform.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

bool IsSafeFileName(const std::string& name) {
    // The length is in bytes. A 200-byte name that passes grows to at most 211 in Save: five for a
    // suffix such as _9999, one for the leading dot and five for .part.
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

void LogHaptics::Vibrate(int milliseconds) {
    Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms.");
}

std::string FolderPhotoAlbum::FreeName(const std::filesystem::path& folder,
                                       const std::string& fileName) {
    std::error_code ec;
    if (!std::filesystem::exists(folder / fileName, ec)) return fileName;
    const std::filesystem::path name(fileName);
    const std::string stem = name.stem().string();
    const std::string extension = name.extension().string();
    // Numbering starts at 2, the taken plain name counting as the first: with Photo.png and
    // Photo_2.png present the result is Photo_3.png. Once _9999 is taken too, the empty string
    // tells Save to give up.
    for (int n = 2; n < 10000; ++n) {
        std::string candidate = stem;
        candidate.append("_").append(std::to_string(n)).append(extension);
        if (!std::filesystem::exists(folder / candidate, ec)) return candidate;
    }
    return {};
}

bool FolderPhotoAlbum::Save(const std::vector<uint8_t>& bytes, const std::string& fileName,
                            const std::string& albumName) {
    if (!IsSafeFileName(fileName) || !IsSafeFileName(albumName)) {
        Log::Warning("Refused to save a picture under an unsafe name: " + albumName + "/" +
                     fileName);
        return false;
    }
    const auto folder = _root / albumName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("Could not save the picture " + fileName + ": the album folder " +
                   folder.string() + " can't be made (" + ec.message() + ").");
        return false;
    }
    // Two photos taken within one second share a name; the later one gets a free one so that
    // it never replaces the first.
    const std::string name = FreeName(folder, fileName);
    if (name.empty()) {
        Log::Error("Could not save the picture " + fileName + ": no free name is left in " +
                   folder.string() + ".");
        return false;
    }
    const auto path = folder / name;
    // Written beside its place and renamed, so the album never holds half a picture.
    const auto temporary = folder / ("." + name + ".part");
    // Successful calls need not reset errno, so it is cleared here lest an older error be reported
    // as the cause.
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
    }
    // Read before close and remove, which may overwrite it.
    const int writeError = errno;
    out.close();
    // One test covers a failed open, write, flush or close, since the stream's failure bits stay
    // set.
    if (!out) {
        std::filesystem::remove(temporary, ec);
        const std::string reason = writeError ? std::strerror(writeError) : "write failed";
        Log::Error("Could not save the picture " + path.string() + " (" + reason + ").");
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        Log::Error("Could not save the picture " + path.string() + " (" + ec.message() + ").");
        return false;
    }
    _lastPath = path;
    Log::Info("Picture saved to " + path.string());
    return true;
}

// A desktop has no store to review the game in: both steps answer as a device without the
// store app would.
void DesktopReview::RequestReview(std::function<void(Result)> done) {
    // Answers before returning, on the caller's stack; an empty callback is skipped because
    // calling it would throw.
    if (done) done({false, kNoStoreError});
}

void DesktopReview::LaunchReview(std::function<void(Result)> done) {
    if (done) done({false, kNoStoreError});
}

void DesktopReview::OpenStorePage(const std::string& url) {
    Log::Info("Store page opened: " + url);
}

std::unique_ptr<Platform> MakeDesktopPlatform(AppInfo info, bool online, bool desktop) {
    auto platform = std::make_unique<Platform>();
    platform->haptics = std::make_unique<LogHaptics>();
    platform->album = std::make_unique<FolderPhotoAlbum>(info.picturesDir);
    platform->network = std::make_unique<FixedNetwork>(online);
    platform->review = std::make_unique<DesktopReview>();
    if (desktop) {
        platform->folderOpener = std::make_unique<SpawnFolderOpener>();
    } else {
        platform->folderOpener = std::make_unique<RecordingFolderOpener>();
    }
    // Moved last, because the album above still reads info.picturesDir.
    platform->info = std::move(info);
    return platform;
}

}  // namespace engine
