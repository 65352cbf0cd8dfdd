#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A device that sounds nothing but behaves like one: clips are checked and loaded by their
// headers, and voices keep their volume, loop and pause state. With a clock (seconds), a
// one-shot stops playing once its length has passed; without one it ends at once, as nothing
// can be heard anyway. Used for headless runs and whenever there is no sound hardware.
class NullAudioDevice : public AudioDevice {
  public:
    explicit NullAudioDevice(std::filesystem::path contentDir);

    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }

    std::string_view Name() const override { return "null"; }
    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath) override;
    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    bool IsPaused(AudioVoice voice) const override;

    // The volume of a live voice (playing or paused), or nothing.
    std::optional<float> VoiceVolume(AudioVoice voice) const;

  protected:
    double Now() const { return _clock ? _clock() : 0.0; }
    // Reads the clip's header; derived devices may answer without a file.
    virtual std::shared_ptr<const AudioClip> Probe(const std::string& resourcePath);
    const std::filesystem::path& ContentDir() const { return _contentDir; }

  private:
    struct Voice {
        std::string clip;
        double length = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double startedAt = 0;     // clock time the current stretch of playing began
        double playedBefore = 0;  // seconds played before the last pause
    };
    const Voice* Live(AudioVoice voice) const;
    Voice* Live(AudioVoice voice);
    bool Finished(const Voice& v) const;

    std::filesystem::path _contentDir;
    std::function<double()> _clock;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::map<AudioVoice, Voice> _voices;
    AudioVoice _nextVoice = 1;
};

}  // namespace engine
