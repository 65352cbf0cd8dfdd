/*
 * Plays the game's effects and music through two audio sources, one for each kind, from clips
 * loaded once in Awake. Enum values are turned into checked array slots, which serve both the
 * resource paths and the clip arrays. A music change runs in two halves: ReplaceMusicBg records
 * the type and starts the fade-out, then a routine starts the new track and fades it in. The
 * player's switches are read at each call, so a change takes effect from the next call on.
 */
#include "game/shell/audio/SFXManager.h"

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/UserData.h"
#include "game/shell/audio/Miku.h"

namespace {

// Indexed by SOUND_INDEX, so the order must follow the enum; each name is also the last part of
// the clip's path.
constexpr std::string_view kSoundNames[Configs::SOUND_COUNT] = {
    "BUTTON",        "BATTLESCORE",   "WIN",          "LOSE",           "DIAMOND",
    "BATTLESTART",   "RANKING",       "GIFTOPEN",     "HOMEGIRLSOUND1", "HOMEGIRLSOUND2",
    "HOMEBOYSOUND1", "HOMEBOYSOUND2", "ROULETTENODE", "ROULETTEFINISH"};
constexpr std::string_view kMusicNames[2] = {"HOMEGAMEPLAY", "BATTLE"};

// Returns -1 for a value outside the table; callers must test for it before indexing.
int SoundSlot(Configs::SOUND_INDEX soundIndex) {
    const int i = static_cast<int>(soundIndex);
    return i >= 0 && i < Configs::SOUND_COUNT ? i : -1;
}

int MusicSlot(Configs::MUSIC_TYPE type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 2 ? i : -1;
}

// The player's switches; with no user data store (the run is ending) everything is off.
bool SoundOn() {
    UserData* data = UserData::Instance();
    return data && data->IsSound();
}
bool MusicOn() {
    UserData* data = UserData::Instance();
    return data && data->IsMusic();
}
bool VibrateOn() {
    UserData* data = UserData::Instance();
    return data && data->IsVibrate();
}

// Reuses the current fader, or adds one to the manager's own object when there is none.
Miku* Fader(SFXManager& manager) {
    if (Miku* miku = Miku::Instance()) {
        return miku;
    }
    return manager.Object().AddComponent<Miku>();
}

}  // namespace

// The cross-fade's second half, after the wait: an async step that belongs to no component.
struct SFXManagerSteps {
    // The manager may be destroyed during the wait, so it is held by Ref and looked up again
    // afterwards.
    static engine::Routine ReplaceAfterWait(engine::Ref<SFXManager> manager) {
        // As long as the 0.5 s fade-out that ReplaceMusicBg starts just before.
        co_await engine::Delay(SFXManager::kReplaceWaitMilliseconds);
        SFXManager* self = manager.Get();
        if (!self) {
            co_return;
        }
        // Reads the type now, not when the change was requested: after two quick requests, both
        // routines play the second one's track.
        self->PlayMusic(self->musicType);
        // Music switched off during the wait stays off.
        if (!MusicOn()) {
            co_return;
        }
        // Stops a fade-out that is still running, which would otherwise stop the new track at its
        // end.
        Fader(*self)->FadeInAudio(self->_bgMusic, 1);
    }
};

std::string SFXManager::SoundPath(Configs::SOUND_INDEX soundIndex) {
    const int slot = SoundSlot(soundIndex);
    return slot < 0 ? std::string() : "Audio/Sound/" + std::string(kSoundNames[slot]);
}

std::string SFXManager::MusicPath(Configs::MUSIC_TYPE type) {
    const int slot = MusicSlot(type);
    return slot < 0 ? std::string() : "Audio/Music/" + std::string(kMusicNames[slot]);
}

void SFXManager::Awake() {
    engine::AudioSystem* audio = engine::AudioSystem::Get();
    std::shared_ptr<engine::AudioDevice> device = audio ? audio->Device() : nullptr;
    if (!device) {
        engine::Log::Warning("SFXManager found no audio device; the game stays silent.");
    }
    // Both sources are created even without a device, so the other methods can use them without a
    // null check.
    _soundFX = std::make_shared<engine::AudioSource>(device);
    _bgMusic = std::make_shared<engine::AudioSource>(device);
    if (device) {
        for (int i = 0; i < Configs::SOUND_COUNT; ++i) {
            _listSound[static_cast<size_t>(i)] =
                device->LoadClip(SoundPath(static_cast<Configs::SOUND_INDEX>(i)));
        }
        for (int i = 0; i < 2; ++i) {
            _listBGMusic[static_cast<size_t>(i)] =
                device->LoadClip(MusicPath(static_cast<Configs::MUSIC_TYPE>(i)));
        }
    }
    if (!Miku::Instance()) {
        Object().AddComponent<Miku>();
    }
    // Comes last because it needs the music source and the loaded clips.
    PlayMusic(Configs::MUSIC_TYPE::HOMEGAMEPLAY);
}

void SFXManager::PlaySound(Configs::SOUND_INDEX soundIndex, float volume) {
    if (!SoundOn()) {
        return;
    }
    const int slot = SoundSlot(soundIndex);
    if (slot < 0) {
        engine::Log::Warning("SFXManager has no sound " +
                             std::to_string(static_cast<int>(soundIndex)) + "; nothing is played.");
        return;
    }
    // The clip is null when there was no device to load it from; the sound is then skipped without
    // a log line.
    if (const auto& clip = _listSound[static_cast<size_t>(slot)]) {
        _soundFX->PlayOneShot(*clip, volume);
    }
}

void SFXManager::PlayMusic(Configs::MUSIC_TYPE type) {
    // With music off this also silences a track that is already playing.
    if (!MusicOn()) {
        _bgMusic->Stop();
        return;
    }
    const int slot = MusicSlot(type);
    if (slot < 0) {
        engine::Log::Warning("SFXManager has no music " + std::to_string(static_cast<int>(type)) +
                             "; the music is left as it is.");
        return;
    }
    _bgMusic->SetClip(_listBGMusic[static_cast<size_t>(slot)]);
    // Looping is a property of the play that starts, so it is set before starting.
    _bgMusic->SetLoop(true);
    _bgMusic->Play();
}

void SFXManager::StopMusic() {
    _bgMusic->Stop();
}

void SFXManager::ReplaceMusicBg(Configs::MUSIC_TYPE musicType) {
    // Stored before the switch is checked, so a type requested while music is off is still
    // remembered.
    this->musicType = musicType;
    if (!MusicOn()) {
        return;
    }
    Fader(*this)->FadeOutAudio(_bgMusic, 0.5f);
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Routines().RunAsync(
            SFXManagerSteps::ReplaceAfterWait(engine::Ref<SFXManager>(this)));
    }
}

void SFXManager::Vibrate() {
    if (!VibrateOn()) {
        return;
    }
    engine::Platform* platform = engine::Platform::Get();
    if (platform && platform->haptics) {
        platform->haptics->Vibrate(kVibrateMilliseconds);
    }
}
