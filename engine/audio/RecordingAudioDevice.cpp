/*
 * Each overridden playback call runs in the silent device first and is then appended to a single
 * log, so entries stand in call order and can carry the outcome. Calls on ended or unknown voices
 * are logged as well, although they change nothing. CallsOf and PlayCount scan that log and
 * therefore see only what came after the last Clear.
 */
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {

RecordingAudioDevice::RecordingAudioDevice() : NullAudioDevice({}), _virtualClips(true) {}

RecordingAudioDevice::RecordingAudioDevice(std::filesystem::path contentDir)
    : NullAudioDevice(std::move(contentDir)), _virtualClips(false) {}

// A virtual clip needs only a path that ClipFile accepts. The base class caches the result, so a
// later SetDefaultClipLength affects paths not yet loaded, not clips already handed out.
std::shared_ptr<const AudioClip> RecordingAudioDevice::Probe(const std::string& resourcePath) {
    if (!_virtualClips) {
        return NullAudioDevice::Probe(resourcePath);
    }
    if (!ClipFile(ContentDir(), resourcePath)) {
        return nullptr;
    }
    return std::make_shared<const AudioClip>(resourcePath, _defaultLength, 1, 44100);
}

std::shared_ptr<const AudioClip> RecordingAudioDevice::LoadClip(std::string_view resourcePath) {
    // The base may answer from its cache, so Load entries count requests rather than probes; a
    // remembered failure is logged again as failed.
    std::shared_ptr<const AudioClip> clip = NullAudioDevice::LoadClip(resourcePath);
    AudioCall call;
    call.kind = AudioCall::Kind::Load;
    call.clipPath = std::string(resourcePath);
    call.time = Now();
    call.succeeded = clip != nullptr;
    _calls.push_back(std::move(call));
    return clip;
}

AudioVoice RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    const AudioVoice voice = NullAudioDevice::Play(clip, volume, loop);
    if (voice != kNoVoice) {
        // Kept after the voice ends or is stopped, because Stop erases the voice before Record
        // looks up its clip path.
        _voiceClips[voice] = clip.Path();
    }
    AudioCall call;
    call.kind = AudioCall::Kind::Play;
    call.clipPath = clip.Path();
    call.volume = ClampVolume(volume);
    call.loop = loop;
    call.voice = voice;
    call.time = Now();
    call.succeeded = voice != kNoVoice;
    _calls.push_back(std::move(call));
    return voice;
}

void RecordingAudioDevice::Record(AudioCall::Kind kind, AudioVoice voice, float volume) {
    AudioCall call;
    call.kind = kind;
    if (auto it = _voiceClips.find(voice); it != _voiceClips.end()) {
        call.clipPath = it->second;
    }
    call.volume = volume;
    call.voice = voice;
    call.time = Now();
    _calls.push_back(std::move(call));
}

void RecordingAudioDevice::SetVolume(AudioVoice voice, float volume) {
    NullAudioDevice::SetVolume(voice, volume);
    // Logs the clamped level, the one a live voice receives: a request for 1.5 is recorded as 1 if
    // the range is 0 to 1.
    Record(AudioCall::Kind::SetVolume, voice, ClampVolume(volume));
}

void RecordingAudioDevice::Stop(AudioVoice voice) {
    NullAudioDevice::Stop(voice);
    Record(AudioCall::Kind::Stop, voice);
}

void RecordingAudioDevice::Pause(AudioVoice voice) {
    NullAudioDevice::Pause(voice);
    Record(AudioCall::Kind::Pause, voice);
}

void RecordingAudioDevice::Resume(AudioVoice voice) {
    NullAudioDevice::Resume(voice);
    Record(AudioCall::Kind::Resume, voice);
}

std::vector<AudioCall> RecordingAudioDevice::CallsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> out;
    for (const AudioCall& c : _calls) {
        if (c.kind == kind) {
            out.push_back(c);
        }
    }
    return out;
}

std::size_t RecordingAudioDevice::PlayCount(std::string_view clipPath) const {
    std::size_t count = 0;
    for (const AudioCall& c : _calls) {
        // Refused plays are in the log too, so success is tested as well as the kind.
        if (c.kind == AudioCall::Kind::Play && c.succeeded && c.clipPath == clipPath) {
            ++count;
        }
    }
    return count;
}

}  // namespace engine
