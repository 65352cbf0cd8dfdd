#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// One playing instance of a clip on a device. 0 is never a voice; a voice that has finished or
// was stopped is simply no longer playing, and calls on it are ignored.
using AudioVoice = std::uint64_t;
inline constexpr AudioVoice kNoVoice = 0;

// Where sound goes. A clip is loaded once by resource path ("Audio/Sound/BUTTON" reads
// Audio/Sound/BUTTON.wav in the content folder) and can then be played any number of times
// as voices: one-shots that overlap freely, and looping voices (music) whose volume may be
// changed every frame for fades. Volumes are linear gains in 0..1. Main thread only.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // "sdl", "null" or "recording".
    virtual std::string_view Name() const = 0;

    // Logs and returns null when the path is invalid or the file missing or unreadable;
    // loading a path again returns the same clip.
    virtual std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath) = 0;

    // Starts a voice, or returns kNoVoice when the clip is unknown to this device or no voice
    // is free. A looping voice plays until stopped.
    virtual AudioVoice Play(const AudioClip& clip, float volume, bool loop) = 0;
    AudioVoice PlayOneShot(const AudioClip& clip, float volume) {
        return Play(clip, volume, false);
    }

    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void Pause(AudioVoice voice) = 0;
    virtual void Resume(AudioVoice voice) = 0;
    // True while the voice is sounding: started, not finished, stopped or paused.
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    virtual bool IsPaused(AudioVoice voice) const = 0;

    // Volumes from outside are clamped to 0..1; not-a-number reads as silence.
    static float ClampVolume(float volume);
    // The file of a resource path, or nothing (logged) when the path is empty, absolute or
    // climbs out of the content folder.
    static std::optional<std::filesystem::path> ClipFile(const std::filesystem::path& contentDir,
                                                         std::string_view resourcePath);
};

// The device for this run: SDL2_mixer on the default output when `wantSound`, else (or when
// there is no usable sound device) a silent device, with a log line saying why.
std::shared_ptr<AudioDevice> CreateAudioDevice(const std::filesystem::path& contentDir,
                                               bool wantSound);

}  // namespace engine
