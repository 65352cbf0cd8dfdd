#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

// A sound emitter the game keeps: a clip, a loop flag and a volume, playing at most one voice
// of its own plus any number of overlapping one-shots. Changing the volume reaches the playing
// voice at once, which is how fades are driven (a tween or routine sets it every frame).
// Destroying the source stops its voice. Without a device it is silent but keeps its state.
class AudioSource {
  public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioDevice> device) : _device(std::move(device)) {}
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;

    void SetDevice(std::shared_ptr<AudioDevice> device);
    const std::shared_ptr<AudioDevice>& Device() const { return _device; }

    // A different clip stops what is playing; the new one starts at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }

    // Clamped to 0..1.
    void SetVolume(float volume);
    float Volume() const { return _volume; }

    // Starts the clip from its beginning, replacing this source's voice; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsPaused() const;

    // Plays `clip` over whatever this source is playing, at Volume() x volumeScale.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

  private:
    std::shared_ptr<AudioDevice> _device;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    AudioVoice _voice = kNoVoice;
};

}  // namespace engine
