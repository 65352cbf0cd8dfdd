#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/AudioCall.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

// The test double of the audio device: a silent device that records every call with the
// device clock's time. Built on a content folder it loads clips exactly as the game would, so
// a wrong resource path fails the same way; built without one, any valid path loads as a
// clip of DefaultClipLength() seconds.
class RecordingAudioDevice final : public NullAudioDevice {
  public:
    RecordingAudioDevice();
    explicit RecordingAudioDevice(std::filesystem::path contentDir);

    void SetDefaultClipLength(double seconds) { _defaultLength = seconds; }
    double DefaultClipLength() const { return _defaultLength; }

    std::string_view Name() const override { return "recording"; }
    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath) override;
    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;

    const std::vector<AudioCall>& Calls() const { return _calls; }
    std::vector<AudioCall> CallsOf(AudioCall::Kind kind) const;
    // Plays that started a voice of this clip.
    std::size_t PlayCount(std::string_view clipPath) const;
    void Clear() { _calls.clear(); }

  protected:
    std::shared_ptr<const AudioClip> Probe(const std::string& resourcePath) override;

  private:
    void Record(AudioCall::Kind kind, AudioVoice voice, float volume = 0.0f);

    bool _virtualClips;
    double _defaultLength = 1.0;
    std::vector<AudioCall> _calls;
    std::map<AudioVoice, std::string> _voiceClips;
};

}  // namespace engine
