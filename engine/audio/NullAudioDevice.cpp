/*
 * Simulates playback by arithmetic on clock readings, with no thread or timer. LoadClip caches
 * what Probe finds, Play accepts only clips in that cache and stores a Voice, and later calls look
 * the voice up through Live, which hides it once Finished says its length has passed. An ended
 * voice stays in the map until the next Play sweeps it out or Stop erases it.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

NullAudioDevice::NullAudioDevice(std::filesystem::path contentDir)
    : _contentDir(std::move(contentDir)) {}

std::shared_ptr<const AudioClip> NullAudioDevice::Probe(const std::string& resourcePath) {
    const std::optional<std::filesystem::path> file = ClipFile(_contentDir, resourcePath);
    if (!file) {
        return nullptr;
    }
    std::string error;
    const std::optional<WavFile> wav = WavFile::Load(*file, false, &error);
    if (!wav) {
        Log::Warning("Audio: cannot load clip \"" + resourcePath + "\": " + error + ".");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(resourcePath, wav->Seconds(), wav->Channels(),
                                             wav->SampleRate());
}

std::shared_ptr<const AudioClip> NullAudioDevice::LoadClip(std::string_view resourcePath) {
    if (auto it = _clips.find(resourcePath); it != _clips.end()) {
        return it->second;
    }
    // A failure is remembered too, so a missing clip is reported once, not on every play.
    std::shared_ptr<const AudioClip> clip = Probe(std::string(resourcePath));
    _clips.emplace(std::string(resourcePath), clip);
    return clip;
}

// Adds the stretch now running to those banked by Pause. A 2 s clip paused after 0.5 s and resumed
// at clock time 10 finishes at 11.5, since 0.5 + 1.5 = 2; while paused, the sum stands still.
bool NullAudioDevice::Finished(const Voice& v) const {
    if (v.loop) {
        return false;
    }
    if (!_clock) {
        return true;
    }
    const double played = v.playedBefore + (v.paused ? 0.0 : Now() - v.startedAt);
    return played >= v.length;
}

// Unknown, stopped and finished ids all give null, so callers need a single check.
const NullAudioDevice::Voice* NullAudioDevice::Live(AudioVoice voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() || Finished(it->second) ? nullptr : &it->second;
}

NullAudioDevice::Voice* NullAudioDevice::Live(AudioVoice voice) {
    auto it = _voices.find(voice);
    return it == _voices.end() || Finished(it->second) ? nullptr : &it->second;
}

AudioVoice NullAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    // erase returns the following iterator, which keeps the walk valid while entries are removed.
    for (auto it = _voices.begin(); it != _voices.end();) {
        it = Finished(it->second) ? _voices.erase(it) : std::next(it);
    }
    auto known = _clips.find(clip.Path());
    if (known == _clips.end() || !known->second) {
        Log::Warning("Audio: clip \"" + clip.Path() + "\" was not loaded by this device.");
        return kNoVoice;
    }
    Voice v;
    v.clip = clip.Path();
    v.length = clip.Length();
    v.volume = ClampVolume(volume);
    v.loop = loop;
    v.startedAt = Now();
    // Ids count upward and are not reused, so a stale id cannot reach a newer voice.
    const AudioVoice id = _nextVoice++;
    _voices.emplace(id, std::move(v));
    return id;
}

void NullAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (Voice* v = Live(voice)) {
        v->volume = ClampVolume(volume);
    }
}

void NullAudioDevice::Stop(AudioVoice voice) {
    _voices.erase(voice);
}

void NullAudioDevice::Pause(AudioVoice voice) {
    Voice* v = Live(voice);
    if (!v || v->paused) {
        return;
    }
    // Banks the current stretch before Resume overwrites startedAt. Without the early return
    // above, a second Pause would count the same stretch twice.
    v->playedBefore += Now() - v->startedAt;
    v->paused = true;
}

void NullAudioDevice::Resume(AudioVoice voice) {
    Voice* v = Live(voice);
    if (!v || !v->paused) {
        return;
    }
    v->startedAt = Now();
    v->paused = false;
}

bool NullAudioDevice::IsPlaying(AudioVoice voice) const {
    const Voice* v = Live(voice);
    return v && !v->paused;
}

bool NullAudioDevice::IsPaused(AudioVoice voice) const {
    const Voice* v = Live(voice);
    return v && v->paused;
}

std::optional<float> NullAudioDevice::VoiceVolume(AudioVoice voice) const {
    const Voice* v = Live(voice);
    return v ? std::optional<float>(v->volume) : std::nullopt;
}

}  // namespace engine
