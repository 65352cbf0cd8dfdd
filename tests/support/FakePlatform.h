/*
 * Stands in for the device bridges of the engine's platform in tests. The fakes defined here log
 * what they are asked to do or answer from public fields that a test can change at any time.
 * Requests with a callback are answered before the call returns, so no frames need to run.
 * FakePlatform gathers plain pointers to the fakes, which the engine's Platform object owns.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace testing_support {

class RecordingHaptics : public engine::Haptics {
  public:
    // Records even when hasDevice is false, so a caller that vibrates without asking first still
    // shows up.
    void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
    bool HasDevice() const override { return hasDevice; }
    std::vector<int> pulses;
    bool hasDevice = true;
};

class RecordingAlbum : public engine::PhotoAlbum {
  public:
    struct Saved {
        std::vector<uint8_t> bytes;
        std::string fileName;
        std::string albumName;
    };
    bool Save(const std::vector<uint8_t>& bytes, const std::string& fileName,
              const std::string& albumName) override {
        // Recorded before the outcome is decided, so saved counts attempts, including those
        // answered with false.
        saved.push_back({bytes, fileName, albumName});
        return succeed;
    }
    std::filesystem::path Folder(const std::string& albumName) const override {
        // An album "Trip" gives /fake/Pictures/Trip; an empty root gives an empty path, not a
        // relative one made of the album name alone.
        return folderRoot.empty() ? std::filesystem::path{} : folderRoot / albumName;
    }
    std::vector<Saved> saved;
    bool succeed = true;
    // Where the album says its pictures go; empty: an album that is no folder.
    std::filesystem::path folderRoot = "/fake/Pictures";
};

class SwitchableNetwork : public engine::Network {
  public:
    engine::NetworkReachability Reachability() const override { return reachability; }
    engine::NetworkReachability reachability =
        engine::NetworkReachability::ReachableViaLocalAreaNetwork;
};

class RecordingReview : public engine::ReviewService {
  public:
    void RequestReview(std::function<void(Result)> done) override {
        calls.push_back("request");
        // Runs inside the call, after the log entry is made. An empty function is skipped, since
        // calling one would throw.
        if (done) done(requestResult);
    }
    void LaunchReview(std::function<void(Result)> done) override {
        calls.push_back("launch");
        if (done) done(launchResult);
    }
    // Shares one list with the review calls, so a test can check the order between them.
    void OpenStorePage(const std::string& url) override { calls.push_back("store:" + url); }
    std::vector<std::string> calls;
    Result requestResult{true, {}};
    Result launchResult{true, {}};
};

class RecordingDisplay : public engine::Display {
  public:
    bool IsFullscreen() const override { return fullscreen; }
    bool SetFullscreen(bool on) override {
        // Logged even when the state does not change, so repeated requests are visible.
        changes.push_back(on);
        fullscreen = on;
        return true;
    }
    bool fullscreen = false;
    std::vector<bool> changes;
};

// Installs recording fakes of every platform bridge into an engine; the pointers stay valid
// while the engine lives.
struct FakePlatform {
    // The pointers are null until Make fills them, and copies of this struct refer to the same
    // fakes.
    RecordingHaptics* haptics = nullptr;
    RecordingAlbum* album = nullptr;
    SwitchableNetwork* network = nullptr;
    RecordingReview* review = nullptr;
    RecordingDisplay* display = nullptr;
    engine::RecordingFolderOpener* folderOpener = nullptr;
    engine::Platform* platform = nullptr;
    static FakePlatform Install(engine::Engine& engine, const engine::AppInfo& info);
    // The platform with the fakes, for a run set up by game::SetUpRun; fills `fakes`.
    static std::unique_ptr<engine::Platform> Make(const engine::AppInfo& info, FakePlatform& fakes);
};

}  // namespace testing_support
