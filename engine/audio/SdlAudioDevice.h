#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

// The SDL2_mixer back end. Every clip is a decoded chunk and every voice a mixer channel;
// music is a looping chunk on a channel of its own rather than Mix_Music, because a channel
// loops sample-exactly (the loops are written to join without a seam), takes the same volume,
// pause and stop calls as the effects, and never competes with them: looping voices use the
// first channels, one-shots the rest. Channel volume has 128 steps, fine enough for fades.
// Only one can be open at a time (the mixer is a process-wide resource).
class SdlAudioDevice final : public AudioDevice {
  public:
    static constexpr int kLoopChannels = 4;
    static constexpr int kChannels = 32;

    // Opens the default output at 44.1 kHz stereo; null with the reason in *error when there
    // is no usable device or one is already open.
    static std::shared_ptr<SdlAudioDevice> Open(std::filesystem::path contentDir,
                                                std::string* error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view Name() const override { return "sdl"; }
    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath) override;
    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    bool IsPaused(AudioVoice voice) const override;

  private:
    struct Loaded {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    explicit SdlAudioDevice(std::filesystem::path contentDir);
    // The channel the voice still owns, or -1.
    int ChannelOf(AudioVoice voice) const;

    std::filesystem::path _contentDir;
    int _frequency = 0;
    int _bytesPerFrame = 0;
    std::map<std::string, Loaded, std::less<>> _clips;
    std::array<AudioVoice, kChannels> _owners{};
    // Kept here so the answer never depends on the mixer thread's bookkeeping.
    std::array<bool, kChannels> _paused{};
    std::uint64_t _serial = 0;
};

}  // namespace engine
