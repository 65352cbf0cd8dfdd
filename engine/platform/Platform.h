#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/FolderOpener.h"

namespace engine {

// One vibration pulse of a number of milliseconds.
class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void Vibrate(int milliseconds) = 0;
    // False where nothing can vibrate, so the game need not offer the switch.
    virtual bool HasDevice() const { return true; }
};

// Saves picture bytes under a name into an album named after the application.
class PhotoAlbum {
  public:
    virtual ~PhotoAlbum() = default;
    // True when the picture was stored.
    virtual bool Save(const std::vector<uint8_t>& bytes, const std::string& fileName,
                      const std::string& albumName) = 0;
    // The folder the album's pictures go to, for telling the player; empty where the album
    // is not a folder of files.
    virtual std::filesystem::path Folder(const std::string& albumName) const {
        (void)albumName;
        return {};
    }
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Network {
  public:
    virtual ~Network() = default;
    virtual NetworkReachability Reachability() const = 0;
};

// The store's in-app review: a request, then a launch of the dialog; each step reports success
// or an error code name.
class ReviewService {
  public:
    virtual ~ReviewService() = default;
    struct Result {
        bool ok = false;
        std::string error;  // the error code name when not ok
    };
    virtual void RequestReview(std::function<void(Result)> done) = 0;
    virtual void LaunchReview(std::function<void(Result)> done) = 0;
    // Opens the store page, the fallback when the dialog cannot be shown.
    virtual void OpenStorePage(const std::string& url) = 0;
};

// Whether the game fills the screen. A window changes mode; a run without one keeps the
// choice, so what the game asked for reads back the same.
class Display {
  public:
    virtual ~Display() = default;
    virtual bool IsFullscreen() const = 0;
    // True when the display is in that mode afterwards.
    virtual bool SetFullscreen(bool fullscreen) = 0;
};

// The display of a run without a window.
class RememberedDisplay : public Display {
  public:
    bool IsFullscreen() const override { return _fullscreen; }
    bool SetFullscreen(bool fullscreen) override {
        _fullscreen = fullscreen;
        return true;
    }

  private:
    bool _fullscreen = false;
};

// The text clipboard the player copies to and pastes from. A run without a window keeps the
// text in memory, so scripts and tests can fill and read it.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // The text on the clipboard; empty when there is none or it cannot be read.
    virtual std::string Text() const = 0;
    // True when the clipboard holds the text afterwards.
    virtual bool SetText(const std::string& text) = 0;
};

class MemoryClipboard : public Clipboard {
  public:
    std::string Text() const override { return _text; }
    bool SetText(const std::string& text) override {
        _text = text;
        return true;
    }

  private:
    std::string _text;
};

// Facts about the application and its folders.
struct AppInfo {
    std::string version = "1.0.0";
    std::string displayName = "Sweet Duo";
    std::string identifier = "sweetduo";
    std::filesystem::path dataDir;      // persistent data (preferences, save files)
    std::filesystem::path cacheDir;     // temporary cache
    std::filesystem::path picturesDir;  // where the photo album lives
    std::filesystem::path contentDir;   // the content folder built next to the executable
};

// The platform bridges of a run, reachable from the engine as a system.
class Platform : public EngineSystem {
  public:
    AppInfo info;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<PhotoAlbum> album;
    std::unique_ptr<Network> network;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<Display> display = std::make_unique<RememberedDisplay>();
    // Null where there is no file manager to show a folder in.
    std::unique_ptr<FolderOpener> folderOpener;
    std::unique_ptr<Clipboard> clipboard = std::make_unique<MemoryClipboard>();

    // The current engine's platform; null before one is installed.
    static Platform* Get();
    void OnFrame(Engine&, FramePhase) override {}
};

// Desktop folders after the XDG conventions: $XDG_DATA_HOME/sweetduo (~/.local/share/sweetduo),
// $XDG_CACHE_HOME/sweetduo, and the pictures folder from user-dirs or ~/Pictures.
std::filesystem::path DefaultDataDir(const std::string& app);
std::filesystem::path DefaultCacheDir(const std::string& app);
std::filesystem::path DefaultPicturesDir();

}  // namespace engine
