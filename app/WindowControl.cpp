/*
 * Carries the desktop window's size, place and fullscreen choice from one run to the next. Reading
 * goes straight to the preference store, while writing goes through UserData, which must already
 * exist. Both directions apply the same smallest side.
 */
#include "app/WindowControl.h"

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/PreferenceKeys.h"
#include "game/data/UserData.h"

namespace app {
namespace {

// The sizes --size accepts.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

int ReadInt(const engine::PreferenceStore& prefs, const PreferenceKeys::Key& key) {
    return prefs.GetInt(std::string(key.key), key.intDefault);
}

}  // namespace

RememberedWindow ReadRememberedWindow(const std::string& dataDir) {
    RememberedWindow remembered;
    const engine::PreferenceStore prefs(dataDir, engine::PreferenceStore::kDefaultFileName,
                                        engine::PreferenceStore::Access::ReadOnly);
    // With no readable store the defaults go back: windowed, and known false.
    const auto status = prefs.GetStatus();
    if (status == engine::PreferenceStore::Status::Missing ||
        status == engine::PreferenceStore::Status::Damaged) {
        return remembered;
    }
    // Stored as the user data store stores booleans: true only when exactly 1.
    remembered.fullscreen = ReadInt(prefs, PreferenceKeys::kIsFullscreen) == 1;
    const int width = ReadInt(prefs, PreferenceKeys::kWindowWidth);
    const int height = ReadInt(prefs, PreferenceKeys::kWindowHeight);
    // Two zeros count as nothing kept and pass silently; a single zero, such as 0x600, reaches the
    // range check and is logged. Either way the fullscreen choice read above is still returned.
    if (width == 0 && height == 0) {
        return remembered;
    }
    if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide) {
        engine::Log::Warning("The remembered window size " + std::to_string(width) + "x" +
                             std::to_string(height) + " is not usable; using the default.");
        return remembered;
    }
    remembered.placement.width = width;
    remembered.placement.height = height;
    remembered.placement.x = ReadInt(prefs, PreferenceKeys::kWindowX);
    remembered.placement.y = ReadInt(prefs, PreferenceKeys::kWindowY);
    remembered.known = true;
    return remembered;
}

void RememberWindow(const engine::Window& window) {
    UserData* userData = UserData::Exists() ? UserData::Instance() : nullptr;
    if (!userData) {
        return;
    }
    const engine::Window::Placement placement = window.WindowedPlacement();
    // Returning before the first setter leaves the previously kept size and place untouched.
    if (placement.width < kMinSide || placement.height < kMinSide) {
        return;
    }
    userData->SetWindowWidth(placement.width);
    userData->SetWindowHeight(placement.height);
    // The setters need a number, so an unset coordinate is stored as 0.
    userData->SetWindowX(placement.x.value_or(0));
    userData->SetWindowY(placement.y.value_or(0));
}

bool WindowDisplay::SetFullscreen(bool fullscreen) {
    // Succeeds only if the window also reports the requested state afterwards.
    return _window.SetFullscreen(fullscreen) && _window.IsFullscreen() == fullscreen;
}

}  // namespace app
