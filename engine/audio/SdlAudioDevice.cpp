/*
 * Plays clips through SDL_mixer. Open starts SDL audio and the mixer before it constructs the
 * device, so the destructor can shut both down unconditionally. LoadClip decodes a path once into
 * a chunk, and Play puts that chunk on a free channel and returns an id that names both channel
 * and serial number. Later calls go through ChannelOf, which yields the channel only while _owners
 * still holds that same id, so a stale id does nothing.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms: low latency for taps without underruns

// Rounds to the nearest mixer step instead of cutting down: with a maximum of 128, 0.5 gives 64
// and 0.999 gives 128, where truncation would give 127.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(AudioDevice::ClampVolume(volume) * MIX_MAX_VOLUME));
}

// A voice id carries its channel in the low byte and a serial number above it, so an id
// outlives its channel's reuse without ever matching the new voice.
AudioVoice MakeVoice(std::uint64_t serial, int channel) {
    // Serial 3 on channel 5 gives 3 * 256 + 5 = 773. Play increments the serial before use, so
    // even channel 0 gets a nonzero id.
    return (serial << 8) | static_cast<std::uint64_t>(channel);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::filesystem::path contentDir)
    : _contentDir(std::move(contentDir)) {}

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::filesystem::path contentDir,
                                                     std::string* error) {
    auto fail = [error](std::string message) {
        if (error) {
            *error = std::move(message);
        }
        return nullptr;
    };
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Checked before anything is initialised, so refusing leaves the mixer's current user
    // undisturbed.
    if (SDL_WasInit(SDL_INIT_AUDIO) && Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        return fail("the mixer is already open");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return fail(std::string("SDL audio: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        // The message is copied before the subsystem shuts down, as that could replace the error
        // text. The quit balances the successful init above.
        std::string message = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(message);
    }
    // Reads back what was really opened, which may differ from the request; clip lengths are
    // computed from these values.
    Mix_QuerySpec(&frequency, &format, &channels);
    // The mixer marks a pause with SDL's millisecond clock, and a mark of 0 means "not paused".
    while (SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
    Mix_AllocateChannels(kChannels);
    // Nothing is ever started on "any free channel"; the reservation keeps it that way.
    Mix_ReserveChannels(kChannels);

    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<SdlAudioDevice> device(new SdlAudioDevice(std::move(contentDir)));
    device->_frequency = frequency;
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    device->_bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    Log::Info("Audio: opened " +
              std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              " output at " + std::to_string(frequency) + " Hz, " + std::to_string(channels) +
              " channels.");
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // The order matters: channels are halted before their chunks are freed, chunks are freed while
    // the mixer is still open, and the mixer closes before the SDL subsystem beneath it.
    Mix_HaltChannel(-1);
    for (auto& [path, loaded] : _clips) {
        if (loaded.chunk) {
            Mix_FreeChunk(loaded.chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlAudioDevice::LoadClip(std::string_view resourcePath) {
    if (auto it = _clips.find(resourcePath); it != _clips.end()) {
        return it->second.clip;
    }
    Loaded loaded;
    const std::string path(resourcePath);
    if (const std::optional<std::filesystem::path> file = ClipFile(_contentDir, path)) {
        std::string error;
        // Only the header is read here, to reject malformed files and to learn the source's
        // channel count and sample rate, which the decoded chunk no longer shows.
        const std::optional<WavFile> wav = WavFile::Load(*file, false, &error);
        if (!wav) {
            Log::Warning("Audio: cannot load clip \"" + path + "\": " + error + ".");
        } else if (Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str())) {
            // Mix_LoadWAV converts to the output format, so the length follows from the output's
            // frame size and rate: 176400 bytes / 4 / 44100 = 1 second.
            const double seconds =
                _bytesPerFrame > 0 ? static_cast<double>(chunk->alen) / _bytesPerFrame / _frequency
                                   : 0.0;
            loaded.chunk = chunk;
            loaded.clip = std::make_shared<const AudioClip>(path, seconds, wav->Channels(),
                                                            wav->SampleRate());
        } else {
            Log::Warning("Audio: cannot load clip \"" + path + "\": " + Mix_GetError() + ".");
        }
    }
    // A failure is remembered too, so a missing clip is reported once, not on every play.
    _clips.emplace(path, loaded);
    return loaded.clip;
}

int SdlAudioDevice::ChannelOf(AudioVoice voice) const {
    if (voice == kNoVoice) {
        return -1;
    }
    const int channel = static_cast<int>(voice & 0xFF);
    // The range test comes first because the low byte can exceed the array. Once serial 4 takes
    // channel 5, its owner is 1029 and the old id 773 gives -1. A voice that ended by itself keeps
    // its channel until reuse, hence the Mix_Playing tests in the callers.
    return channel < kChannels && _owners[channel] == voice ? channel : -1;
}

AudioVoice SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    auto it = _clips.find(clip.Path());
    if (it == _clips.end() || !it->second.chunk) {
        Log::Warning("Audio: clip \"" + clip.Path() + "\" was not loaded by this device.");
        return kNoVoice;
    }
    // Loops search channels 0 to 3 and one-shots 4 to 31. When a range is full the new sound is
    // dropped; no running voice is cut off.
    const int first = loop ? 0 : kLoopChannels;
    const int last = loop ? kLoopChannels : kChannels;
    int channel = -1;
    for (int c = first; c < last && channel < 0; ++c) {
        // Mix_Playing also counts paused channels as playing, so a paused voice keeps its place.
        if (!Mix_Playing(c)) {
            channel = c;
        }
    }
    if (channel < 0) {
        Log::Debug("Audio: every channel is busy; \"" + clip.Path() + "\" is skipped.");
        return kNoVoice;
    }
    // The volume is set before the start so the first buffer is already at the right level.
    Mix_Volume(channel, MixerVolume(volume));
    // The last argument counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(channel, it->second.chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play \"" + clip.Path() + "\": " + Mix_GetError() + ".");
        return kNoVoice;
    }
    const AudioVoice voice = MakeVoice(++_serial, channel);
    _owners[channel] = voice;
    _paused[channel] = false;
    return voice;
}

void SdlAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (const int c = ChannelOf(voice); c >= 0) {
        Mix_Volume(c, MixerVolume(volume));
    }
}

void SdlAudioDevice::Stop(AudioVoice voice) {
    if (const int c = ChannelOf(voice); c >= 0) {
        Mix_HaltChannel(c);
        // Giving up ownership turns later calls with this id into no-ops.
        _owners[c] = kNoVoice;
    }
}

void SdlAudioDevice::Pause(AudioVoice voice) {
    if (const int c = ChannelOf(voice); c >= 0 && Mix_Playing(c)) {
        Mix_Pause(c);
        _paused[c] = true;
    }
}

void SdlAudioDevice::Resume(AudioVoice voice) {
    if (const int c = ChannelOf(voice); c >= 0) {
        Mix_Resume(c);
        _paused[c] = false;
    }
}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
    const int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) && !_paused[c];
}

bool SdlAudioDevice::IsPaused(AudioVoice voice) const {
    const int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) && _paused[c];
}

}  // namespace engine
