/*
 * Chooses the audio device for a run and holds the rules for volumes and clip paths that come from
 * outside. CreateAudioDevice falls back to the silent device when sound is unwanted or cannot be
 * opened, so callers get a device either way.
 */
#include "engine/audio/AudioDevice.h"

#include <cmath>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

float AudioDevice::ClampVolume(float volume) {
    // Comparisons with not-a-number are false, so without this test it would pass through the
    // clamp below unchanged.
    if (std::isnan(volume)) {
        return 0.0f;
    }
    return volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
}

std::optional<std::filesystem::path> AudioDevice::ClipFile(const std::filesystem::path& contentDir,
                                                           std::string_view resourcePath) {
    const std::filesystem::path relative{std::string(resourcePath)};
    bool climbs = false;
    for (const auto& part : relative) {
        // Compares whole path components, so "a/../b" is refused while "a/..b" is allowed.
        if (part == "..") {
            climbs = true;
        }
    }
    if (resourcePath.empty() || relative.is_absolute() || relative.has_root_name() || climbs) {
        Log::Warning("Audio: \"" + std::string(resourcePath) + "\" is not a valid clip path.");
        return std::nullopt;
    }
    // Appended as text, so a dot in the name survives: "v1.2" becomes "v1.2.wav".
    return contentDir / (std::string(resourcePath) + ".wav");
}

std::shared_ptr<AudioDevice> CreateAudioDevice(const std::filesystem::path& contentDir,
                                               bool wantSound) {
    if (!wantSound) {
        Log::Info("Audio: sound is off for this run; playing silently.");
        return std::make_shared<NullAudioDevice>(contentDir);
    }
    std::string error;
    if (std::shared_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(contentDir, &error)) {
        return device;
    }
    Log::Warning("Audio: no sound device (" + error + "); playing silently.");
    return std::make_shared<NullAudioDevice>(contentDir);
}

}  // namespace engine
