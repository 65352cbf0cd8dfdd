#pragma once
#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

// Desktop back ends: haptics become a log line (desktops do not vibrate), the album is a
// folder in the pictures folder, reachability follows the --offline switch, and the review
// answers with an error since no store runs on a desktop.
class LogHaptics : public Haptics {
  public:
    void Vibrate(int milliseconds) override;
    bool HasDevice() const override { return false; }
};

// The album is the folder picturesDir/albumName. A name already taken there gets a numeric
// suffix (Photo..._2.png); the file is written whole or not at all, and a failure is logged
// with its reason.
class FolderPhotoAlbum : public PhotoAlbum {
  public:
    explicit FolderPhotoAlbum(std::filesystem::path picturesDir) : _root(std::move(picturesDir)) {}
    bool Save(const std::vector<uint8_t>& bytes, const std::string& fileName,
              const std::string& albumName) override;
    std::filesystem::path Folder(const std::string& albumName) const override {
        return _root / albumName;
    }
    // Where the last picture went.
    const std::filesystem::path& LastPath() const { return _lastPath; }
    // fileName when the folder has no such file, else stem_N.extension with the first free N;
    // "" when none is free.
    static std::string FreeName(const std::filesystem::path& folder, const std::string& fileName);

  private:
    std::filesystem::path _root;
    std::filesystem::path _lastPath;
};

class FixedNetwork : public Network {
  public:
    explicit FixedNetwork(bool online) : _online(online) {}
    NetworkReachability Reachability() const override {
        return _online ? NetworkReachability::ReachableViaLocalAreaNetwork
                       : NetworkReachability::NotReachable;
    }
    void SetOnline(bool online) { _online = online; }

  private:
    bool _online;
};

class DesktopReview : public ReviewService {
  public:
    static constexpr const char* kNoStoreError = "PLAY_STORE_NOT_FOUND";
    void RequestReview(std::function<void(Result)> done) override;
    void LaunchReview(std::function<void(Result)> done) override;
    void OpenStorePage(const std::string& url) override;
};

// A name safe to use as one file inside a folder: no separators, no "..", not empty.
bool IsSafeFileName(const std::string& name);

// With a desktop the folder opener is xdg-open; without one (headless) it only records.
std::unique_ptr<Platform> MakeDesktopPlatform(AppInfo info, bool online, bool desktop = true);

}  // namespace engine
