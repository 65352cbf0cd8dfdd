/*
 * Plays one clip at a time on a shared device and remembers the voice it started. Play, Pause,
 * Resume and Stop act on that voice and do nothing without a device. Changing the device or clip
 * stops the voice first, since it belongs to the old pair.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : _device(std::move(other._device)),
      _clip(std::move(other._clip)),
      _loop(other._loop),
      _volume(other._volume),
      _voice(std::exchange(other._voice, kNoVoice)) {}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // Must come before _device is replaced, as the voice is known only to the old device.
        Stop();
        _device = std::move(other._device);
        _clip = std::move(other._clip);
        _loop = other._loop;
        _volume = other._volume;
        _voice = std::exchange(other._voice, kNoVoice);
    }
    return *this;
}

void AudioSource::SetDevice(std::shared_ptr<AudioDevice> device) {
    Stop();
    _device = std::move(device);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip != _clip) {
        Stop();
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = AudioDevice::ClampVolume(volume);
    if (_device && _voice != kNoVoice) {
        _device->SetVolume(_voice, _volume);
    }
}

void AudioSource::Play() {
    Stop();
    if (_device && _clip) {
        _voice = _device->Play(*_clip, _volume, _loop);
    }
}

void AudioSource::Stop() {
    if (_device && _voice != kNoVoice) {
        _device->Stop(_voice);
    }
    _voice = kNoVoice;
}

void AudioSource::Pause() {
    if (_device && _voice != kNoVoice) {
        _device->Pause(_voice);
    }
}

void AudioSource::Resume() {
    if (_device && _voice != kNoVoice) {
        _device->Resume(_voice);
    }
}

bool AudioSource::IsPlaying() const {
    return _device && _voice != kNoVoice && _device->IsPlaying(_voice);
}

bool AudioSource::IsPaused() const {
    return _device && _voice != kNoVoice && _device->IsPaused(_voice);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (_device) {
        // The voice is not kept, so Stop and later volume changes do not reach it. Volume 0.5 with
        // scale 0.5 plays at 0.25.
        _device->PlayOneShot(clip, _volume * AudioDevice::ClampVolume(volumeScale));
    }
}

}  // namespace engine
